// Thousands of "Input UWP", list choices and "Repeat UWP" in the real window, with the heap
// measured after a warm-up and at the end: a run must not leave anything behind.
#pragma once

#include <QObject>

namespace mindwell {

class WindowSoak : public QObject {
    Q_OBJECT

private slots:
    void heapStaysFlatAcrossRuns();
};

}  // namespace mindwell
