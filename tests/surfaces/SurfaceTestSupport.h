#pragma once
// What the surface tests share: the interface texts the surfaces and the label text editor look
// up, in plain English over the program's own, and a drag that lets go over a surface.
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

inline void LoadSurfaceTexts()
{
    QHash<int, QString> texts = ProgramTexts();
    texts.insert(QHash<int, QString>{{1, "Quenbrook"},
                                     {4, "Cancel"},
                                     {13, "Apply"},
                                     {15, "Style"},
                                     {18, ":"},
                                     {41, "Top Lines"},
                                     {42, "Bottom Lines"},
                                     {82, "Page"},
                                     {121, "Double-click to enter your return address"},
                                     {130, "of"},
                                     {134, "Envelope"},
                                     {136, "Drag names here"},
                                     {161, "Double-click to edit"},
                                     {162, "Return address"}});
    gLangText().SetTexts(texts);
}

// A drag carrying the data enters the surface and is let go at the point (pixels), as the
// windowing system delivers it: the drop reaches the widget that accepted the drag.
inline void DragAndDrop(QWidget* surface, const QMimeData* data, const QPoint& at, Qt::DropAction action = Qt::CopyAction)
{
    QDragEnterEvent enter(at, action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &enter);
    QDropEvent drop(at, action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &drop);
}
