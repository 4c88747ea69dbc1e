#pragma once
// A search box showing the grey italic placeholder "Search..." while empty, with a search picture
// at its right end that turns into a clear picture once something is typed.
#include <QWidget>

class QLabel;
class QLineEdit;

class usrSearch : public QWidget {
    Q_OBJECT
public:
    explicit usrSearch(QWidget* parent = nullptr);

    void SetEnabled(bool on);
    // The typed text, trimmed; empty while the placeholder shows.
    QString Text() const;
    // Puts a text into the box without raising Change.
    void Reset(const QString& text);
    void SetFocusEx();

    QLineEdit* Box() const { return mBox; }
    QLabel* SearchPicture() const { return mSearch; }
    QLabel* ClosePicture() const { return mClose; }

signals:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TextChanged();

    QLineEdit* mBox;
    QLabel* mSearch;
    QLabel* mClose;
    bool mReset = false;
};
