#include "text_box_line_ends.h"

#include <QTextDocument>

namespace mindwell {
namespace {

constexpr char16_t kBeginningOfFrame = 0xfdd0;
constexpr char16_t kEndOfFrame = 0xfdd1;

bool IsLineBreak(QChar character) {
    switch (character.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case kBeginningOfFrame:
        case kEndOfFrame:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString WithCrLfLineEnds(const QString& rawDocumentText) {
    QString text;
    text.reserve(rawDocumentText.size() + rawDocumentText.size() / 16);
    for (const QChar character : rawDocumentText) {
        if (IsLineBreak(character)) {
            text += QLatin1String("\r\n");
        } else {
            text += character;
        }
    }
    return text;
}

void ShowText(QPlainTextEdit& textBox, const QString& crLfText) {
    textBox.setPlainText(crLfText);
}

QString TextWithCrLf(const QPlainTextEdit& textBox) {
    // Not toPlainText(): that turns a typed no-break space into a plain one.
    return WithCrLfLineEnds(textBox.document()->toRawText());
}

}  // namespace mindwell
