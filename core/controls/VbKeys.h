#pragma once
// Key codes and shift states as the program's handlers test them (13 Enter, 46 Delete, 112 F1;
// shift 1, ctrl 2, alt 4), taken from Qt's key events.
#include <Qt>

namespace VbKeys {

constexpr int Cancel = 3;
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 46;
constexpr int A = 65;
constexpr int F1 = 112;
constexpr int F5 = 116;

constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;

// The key code of a Qt key; 0 for keys the program never tests.
int KeyCode(int qtKey);
int ShiftState(Qt::KeyboardModifiers modifiers);
// The mouse button number: 1 left, 2 right, 4 middle.
int Button(Qt::MouseButton button);

} // namespace VbKeys
