#pragma once
// A drop-down list of texts that keeps a code beside each text (as a rule a dictionary id); the
// host reads and sets the selection by code. An optional edit picture opens the dictionary list
// window, and the list reloads at once when the dictionary is changed there.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class frmCategories;

class usrDropdown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(long BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool EditIsVisible READ EditIsVisible WRITE SetEditIsVisible)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)

public:
    explicit usrDropdown(QWidget* parent = nullptr);
    ~usrDropdown() override;

    // The dictionary kind of the last PopulateByDICT.
    long geDICT = 0;

    long BackColor() const;
    void SetBackColor(long color);
    QString Code() const { return mCode; }
    // Selects the entry that holds the code; a code the list does not hold leaves the code empty
    // and raises Click; on a list never filled the code is simply kept.
    void SetCode(const QString& code);
    bool EditIsVisible() const { return mEditIsVisible; }
    void SetEditIsVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool on);
    QFont Font() const;
    void SetFont(const QFont& font);
    int ListCount() const;
    // Selects the entry at that position (-1 none).
    void SetListIndex(int index);
    QString Text() const;

    void AddItem(const QString& rsCodeField, const QString& rsTextField);
    void Clear();
    // Selects the first entry whose text begins with the given text, ignoring case; when none
    // does, the first entry, and returns false.
    bool FindString(const QString& rsSearchString);
    // Fills the list from a dictionary, ordered by text.
    void PopulateByDICT(long reDICT, bool rbFirstItemIsBlank);
    // Fills the list from a query whose first column gives the codes and its second the texts.
    void PopulateSQL(const QString& rsSQL, bool rbFirstItemIsBlank);
    // Lets the list drop down to about the host window's inner height.
    void ResizeDropdownArea();

    QComboBox* List() const { return mList; }
    QLabel* EditPicture() const { return mEdit; }

signals:
    void Click();
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Populate();
    void Select(int index);
    void SyncCodeFromList();
    void OpenDictionary();
    void DictionaryChanged();

    QComboBox* mList;
    QLabel* mEdit;
    QStringList mCodes;
    QString mCode;
    QString mLastQuery;
    bool mBlankFirst = false;
    bool mEditIsVisible = false;
    std::unique_ptr<frmCategories> mfrmCategories;
};
