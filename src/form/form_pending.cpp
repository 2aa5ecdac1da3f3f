// Handlers whose areas are not built yet: printing. Each keeps its place in the sequence of
// the handlers that call it.
#include "form1.h"

namespace hl::form {

void Form1::mnuPrint_Click() {}

}  // namespace hl::form
