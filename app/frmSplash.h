#pragma once
// The splash window: shows the program's picture for a moment at start-up, puts back the two
// base texts the line choices are named by, then opens the frame and goes away.
#include <QWidget>

class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The one splash window, created on first use; it deletes itself when it has opened the frame.
    static frmSplash& Instance();
    static bool Exists();

    // How long the splash stays before the frame opens, in milliseconds.
    static constexpr int kShowMilliseconds = 1200;

    // Base text 41 must read "Top Lines" and 42 "Bottom Lines". Only a text that reads otherwise
    // is written, and only to a database that takes writes: a read-only program database starts
    // without a message.
    static void CorrectBaseTexts();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    frmSplash();
    void timer_Timer();

    QTimer* timer;
};
