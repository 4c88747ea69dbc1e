#pragma once
// The printable list of every interface text in the current interface language: number,
// constant name, English text and translation, one boxed table row each.
#include "rtf/clsRTFDocument.h"

class clsRTFLang : public clsRTFDocument {
public:
    // Writes the document into the Reports folder as "Lang_" and the time stamp. An error is
    // shown in the program's message box and leaves no document; Show then opens nothing.
    void Build();

private:
    void PrintHeaderRow();
    void PrintTextRows();
};
