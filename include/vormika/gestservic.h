// The services panel: the machine's system services in a list (name,
// description, path and state, sorted by path) with a toolbar that deletes
// the selected service (after a question whose default answer is No), stops
// it, starts it and refreshes the list. It speaks to developers, so its
// texts are fixed English and Spanish words rather than translated messages.
#pragma once

#include "vormika/vormika.h"

/// A new panel for the caller to place in a dialog. Deleting stops the
/// service and keeps it from starting again; the row then leaves the list.
/// Stopping or starting refreshes the list when the service manager did it.
VORMIKA_API Panel_t* gestservic_panel_servicios();
