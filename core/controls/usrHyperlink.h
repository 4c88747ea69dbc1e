#pragma once
// The program's link-style command: a caption in the link colour, optionally after a small icon,
// underlined while the pointer is over it, raising Click when the caption or icon is clicked.
#include <QPixmap>
#include <QWidget>

class QLabel;

class usrHyperlink : public QWidget {
    Q_OBJECT
    // The stored properties with their defaults; the background and font follow the container
    // until set.
    Q_PROPERTY(bool AlwaysUnderline READ AlwaysUnderline WRITE SetAlwaysUnderline)
    Q_PROPERTY(bool Autosize READ Autosize WRITE SetAutosize)
    Q_PROPERTY(long BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Code READ Code WRITE SetCode)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(long ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(int IndentCaptionLeft READ IndentCaptionLeft WRITE SetIndentCaptionLeft)
    Q_PROPERTY(int IndentCaptionTop READ IndentCaptionTop WRITE SetIndentCaptionTop)
    Q_PROPERTY(int IndentIconLeft READ IndentIconLeft WRITE SetIndentIconLeft)
    Q_PROPERTY(int IndentIconTop READ IndentIconTop WRITE SetIndentIconTop)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)

public:
    explicit usrHyperlink(QWidget* parent = nullptr);

    bool AlwaysUnderline() const { return mAlwaysUnderline; }
    void SetAlwaysUnderline(bool on);
    bool Autosize() const { return mAutosize; }
    void SetAutosize(bool on);
    long BackColor() const;
    void SetBackColor(long color);
    QString Caption() const;
    void SetCaption(const QString& caption);
    QString Code() const { return mCode; }
    void SetCode(const QString& code) { mCode = code; }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on);
    bool FontBold() const;
    void SetFontBold(bool on);
    double FontSize() const;
    void SetFontSize(double points);
    QFont Font() const;
    void SetFont(const QFont& font);
    // Set: the link colour, painted at once; get: the caption's current colour.
    long ForeColor() const;
    void SetForeColor(long color);
    // Indents are in pixels.
    int IndentCaptionLeft() const;
    void SetIndentCaptionLeft(int pixels);
    int IndentCaptionTop() const;
    void SetIndentCaptionTop(int pixels);
    int IndentIconLeft() const;
    void SetIndentIconLeft(int pixels);
    int IndentIconTop() const;
    void SetIndentIconTop(int pixels);
    QPixmap Picture() const { return mPicture; }
    void SetPicture(const QPixmap& picture);

    // The widest the link may grow (pixels, 0 for no limit): a longer caption is shown cut with
    // an ellipsis and whole in its tooltip, or, with word wrap, broken onto more lines.
    void SetMaxWidth(int pixels);
    // Whether a caption line longer than the widest the link may grow breaks between words (or
    // inside a word longer than a line) instead of being cut, the link growing downwards.
    void SetWordWrap(bool on);
    // Whether the caption is shown cut.
    bool IsCut() const { return mCut; }

    // Whether the caption is drawn underlined now.
    bool IsUnderlined() const;
    QLabel* CaptionLabel() const { return mCaption; }
    QLabel* IconLabel() const { return mIcon; }

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetUnderline(bool on);
    void PaintCaption();
    void Refit();

    QLabel* mCaption;
    QLabel* mIcon;
    QPixmap mPicture;
    QString mCaptionText;
    QString mCode;
    long mForeColor;
    bool mAlwaysUnderline = false;
    bool mAutosize = true;
    bool mBackColorSet = false;
    int mMaxWidth = 0;
    bool mWordWrap = false;
    bool mCut = false;
    QObject* mPressedPart = nullptr;
};
