// Today's date from the system clock.
#pragma once

#include "form/services.h"

namespace hl::ui {

class SystemClock : public hl::form::Clock {
  public:
    QDate today() const override { return QDate::currentDate(); }
};

}  // namespace hl::ui
