// How many entries a drop-down's list shows when unfolded.
#include "host/toolkit/componente_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/cajasel_lineas.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Limits how many entries the unfolded list shows, after resolving the handle to its QComboBox; a
// null handle or a widget of another kind is reported and left alone.
constexpr const char* modulo = "velkit drop-downs";
constexpr uint32_t max_lineas = 1000;

} // namespace

void cajasel_setNumLineasVisiblesAlDesplegar(CajaSeleccion_t* caja, uint32_t lineas)
{
    Componente_t* comp = caja != nullptr ? cajasel_getComp(caja) : nullptr;
    auto* combo = comp != nullptr ? qobject_cast<QComboBox*>(comp->widget.data()) : nullptr;
    if (combo == nullptr) {
        error_interno("(caja) != NULL", modulo, __LINE__, 0);
        return;
    }
    // Clamped before the cast to int: 0 gives 1 and 5000 gives 1000.
    combo->setMaxVisibleItems(static_cast<int>(std::clamp<uint32_t>(lineas, 1, max_lineas)));
}
