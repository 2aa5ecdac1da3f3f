#include "font_fit.h"

#include <algorithm>

namespace hl::ui {

int firstFitting(int last, int guess, const std::function<bool(int)>& fits) {
    if (last <= 0) return 0;
    int k = std::clamp(guess, 0, last);
    if (fits(k)) {
        while (k > 0 && fits(k - 1)) --k;
        return k;
    }
    while (k < last && !fits(k + 1)) ++k;
    return k < last ? k + 1 : last;
}

}  // namespace hl::ui
