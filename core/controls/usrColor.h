#pragma once
// A colour picker: a swatch with a caption beside it; a click on either opens the colour chooser
// preset with the swatch's colour. Also turns any colour value, system colours included, into
// its channels and an RTF colour-table entry.
#include <QWidget>

class QFrame;
class QLabel;

class usrColor : public QWidget {
    Q_OBJECT
    Q_PROPERTY(long BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit usrColor(QWidget* parent = nullptr);

    // The channels of the swatch colour.
    int R = 0;
    int G = 0;
    int b = 0;

    long BackColor() const;
    void SetBackColor(long color);
    QString Caption() const;
    void SetCaption(const QString& caption);
    // Get: the swatch colour as a plain colour value. Set: the swatch takes the colour (a system
    // colour as it is now) and ColorChanged reports the value as given.
    long FillColor() const;
    void SetFillColor(long color);
    QString RTFColor() const;
    QString SwatchToolTip() const;

    QWidget* Swatch() const;
    QLabel* CaptionLabel() const { return mCaption; }

signals:
    void ColorChanged(long color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetSwatchColor(long color);
    void ChooseColor();

    QFrame* mSwatch;
    QLabel* mCaption;
};
