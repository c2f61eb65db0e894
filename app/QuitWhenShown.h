#pragma once
// For the start-up benchmark (bench/StartUp.cpp) only: with the environment
// variable KANJILESSON_QUIT_WHEN_SHOWN set, the program ends as soon as its
// window has been painted for the first time. The teacher's program never
// sets it, and behaves the same with or without this file.
class QWidget;

bool QuitWhenShownRequested();
// Ends the application's event loop right after `window` first paints.
void QuitAfterFirstPaint(QWidget& window);
