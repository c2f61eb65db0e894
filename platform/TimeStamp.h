#pragma once
#include "platform/Ansi.h"

#include <QDateTime>

// Local time as yy-mmdd-hhnn (24-hour clock), e.g. 24-0305-1407.
AnsiString TimeStamp(const QDateTime& when);
