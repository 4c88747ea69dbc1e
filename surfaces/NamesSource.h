#pragma once
// What a surface takes from the names list when names are dropped on it: the top and bottom
// texts of the selected rows, in the list's order. The main window's list offers them through
// this interface or packs them into the drag's data; tests feed a plain selection.
#include <QString>
#include <vector>

class QMimeData;

struct NameTexts {
    QString top;
    QString bottom;
    bool operator==(const NameTexts&) const = default;
};

class NamesSource {
public:
    virtual ~NamesSource() = default;
    // The top (ADDRESS_TOP_TX) and bottom (ADDRESS_BOTTOM_TX) texts of every selected row.
    virtual std::vector<NameTexts> SelectedNames() const = 0;
};

// A fixed selection of names, as a drag carries it.
class NamesSelection : public NamesSource {
public:
    NamesSelection() = default;
    explicit NamesSelection(std::vector<NameTexts> names) : mNames(std::move(names)) {}
    std::vector<NameTexts> SelectedNames() const override { return mNames; }

    // The drag data of a names-list drag, and the selection back from it (false when the data
    // holds no names).
    static QMimeData* ToMimeData(const NamesSource& source);
    static bool FromMimeData(const QMimeData* data, NamesSelection& selection);
    static const QString kMimeType;

private:
    std::vector<NameTexts> mNames;
};
