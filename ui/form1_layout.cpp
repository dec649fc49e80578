// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's construction: its controls where the classic window had them, its fonts, tab order and
// the state it starts in.
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <tuple>
#include <utility>

#include "banner_picture.h"
#include "classic_fonts.h"
#include "form1.h"

namespace mindwell {
namespace {

// A normal top-level window, so that it is in the task bar and the window switcher, with a close
// box and neither a minimise nor a maximise button.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

// The layout is given in twips; 15 twips are one device-independent pixel.
constexpr QRect FromTwips(int left, int top, int width, int height) {
    constexpr int kTwipsPerPixel = 15;
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

template <typename Control>
Control* Place(QWidget* window, const char* name, QRect geometry) {
    auto* control = new Control(window);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

QLabel* PlaceLabel(QWidget* window, const char* name, QRect geometry, const QString& caption,
                   Qt::Alignment alignment) {
    auto* label = Place<QLabel>(window, name, geometry);
    label->setText(caption);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// An input list under its bold caption, both disabled until their turn in the input sequence;
// the list is named by its caption for assistive technology.
std::pair<QLabel*, QListWidget*> PlaceInputList(QWidget* window, const char* labelName,
                                                const char* listName, int topTwips,
                                                const QString& caption) {
    auto* label = PlaceLabel(window, labelName, FromTwips(120, topTwips, 1095, 495), caption,
                             Qt::AlignHCenter);
    label->setFont(BoldControlFont());
    label->setEnabled(false);
    // 615 twips rather than the classic 645, whose lower list would reach 2 pixels below the
    // banner that covers it at start-up; still three items high.
    auto* list = Place<QListWidget>(window, listName, FromTwips(120, topTwips + 480, 1095, 615));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAccessibleName(caption);
    list->setEnabled(false);
    return {label, list};
}

QPushButton* PlaceButton(QWidget* window, const char* name, QRect geometry,
                         const QString& caption) {
    auto* button = Place<QPushButton>(window, name, geometry);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

Form1::Form1(RandomSource& source, Dialogs& dialogs, Printing& printing, QWidget* parent)
    : QWidget(parent, kWindowFlags), generator_(source), dialogs_(dialogs), printing_(printing) {
    setWindowTitle("Mindwell (V1)");
    setFixedSize(FromTwips(0, 0, 7980, 3285).size());
    setFont(ControlFont());
    CreateControls();
    SetTabOrder();
    ConnectHandlers();
}

void Form1::CreateControls() {
    std::tie(Label1, List1) = PlaceInputList(this, "Label1", "List1", 120, "UWP Population");
    std::tie(Label2, List2) = PlaceInputList(this, "Label2", "List2", 1320, "UWP Law Level");

    Label3 =
        PlaceLabel(this, "Label3", FromTwips(1440, 120, 6375, 255), QString(), Qt::AlignHCenter);
    Label3->setFont(BoldControlFont());
    Text1 = Place<QPlainTextEdit>(this, "Text1", FromTwips(1440, 360, 6375, 2055));
    Text1->setFont(TextBoxFont());
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control, as the tab order needs, instead of typing a tab.
    Text1->setTabChangesFocus(true);
    Text1->setPlainText("Text1");
    SetHeading("World Psionic Institutes Details");

    Command1 = PlaceButton(this, "Command1", FromTwips(120, 2640, 1455, 255), "Input UWP");
    Command2 = PlaceButton(this, "Command2", FromTwips(1680, 2640, 1455, 255), "Repeat UWP");
    Command3 = PlaceButton(this, "Command3", FromTwips(3240, 2640, 1455, 255), "Save Details");
    Command4 = PlaceButton(this, "Command4", FromTwips(4800, 2640, 1455, 255), "Print Details");
    Command5 = PlaceButton(this, "Command5", FromTwips(6360, 2640, 1455, 255), "Quit");
    SetReportButtonsEnabled(false);

    // Wider than the classic 2055 twips, which would cut the credit in half.
    Label4 = PlaceLabel(this, "Label4", FromTwips(120, 3000, 2700, 255),
                        "Written By: the Mindwell developers", Qt::AlignLeft);
    Label5 = PlaceLabel(this, "Label5", FromTwips(5520, 3000, 2295, 255),
                        "E-mail: mindwell@example.org", Qt::AlignRight);

    // Made last, so that it lies on top of the lists, the heading and the text box.
    Picture1 = Place<QLabel>(this, "Picture1", FromTwips(120, 120, 7695, 2295));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    // Opaque, so that Qt paints nothing of the controls it covers until it is hidden: the first
    // frame comes sooner.
    Picture1->setAutoFillBackground(true);
    Picture1->setAlignment(Qt::AlignCenter);
    // At the screen's density, so that it stays sharp on a scaled screen; the frame's inside is
    // narrower than the banner and shows its middle.
    Picture1->setPixmap(
        BannerPixmap(Picture1->devicePixelRatio(), Picture1->contentsRect().width()));
    Picture1->setFocusPolicy(Qt::TabFocus);
    Picture1->setAccessibleName("PSIONIC INSTITUTES, MINDWELL, by the Mindwell developers");
}

void Form1::SetTabOrder() {
    QWidget* const order[] = {List1,    Text1, Command1, Command2, Command3,
                              Command4, List2, Command5, Picture1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void Form1::ConnectHandlers() {
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    // A classic list box's click is any change of its selection: by mouse, by the arrow keys or
    // by assistive technology.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form1::List1_Click);
    connect(List2, &QListWidget::itemSelectionChanged, this, &Form1::List2_Click);
    // Once the window is up, before anything else, the saves an earlier run could not finish.
    QTimer::singleShot(0, this, &Form1::OfferInterruptedSaves);
}

}  // namespace mindwell
