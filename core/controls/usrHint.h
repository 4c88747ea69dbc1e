#pragma once
// A hint panel: a framed, lightly filled box with an icon and wrapping text.
#include <QWidget>

class QLabel;

class usrHint : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit usrHint(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    QLabel* TextLabel() const { return mText; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* mIcon;
    QLabel* mText;
};
