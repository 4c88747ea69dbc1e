#pragma once
// The printable list of every interface text in the current interface language: number,
// constant name, English text and translation, one boxed table row each.
#include "rtf/clsRTFMaster.h"

class clsRTFLang {
public:
    // Writes the document into the Reports folder as "Lang_" and the time stamp. An error is
    // shown in the program's message box and leaves no document.
    void Build();
    // Opens the document just built; after a build that failed nothing is opened.
    void Show();

private:
    void PrintHeaderRow();
    void PrintTextRows();

    clsRTFMaster mRTF;
    bool mBuilt = false;
};
