// Measures of a drop-down.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/cajasel_medidas.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Sets a drop-down's minimum width and the length of its unfolded list. Both setters get the
// QComboBox through combo_de, which reports a bad handle under the caller's line, and return
// without effect when there is none.
constexpr const char* modulo = "velkit drop-downs";
constexpr uint32_t max_lineas = 1000;

QComboBox* combo_de(CajaSeleccion_t* caja, int linea)
{
    Componente_t* comp = caja != nullptr ? cajasel_getComp(caja) : nullptr;
    auto* combo = comp != nullptr ? qobject_cast<QComboBox*>(comp->widget.data()) : nullptr;
    if (combo == nullptr)
        error_interno("(caja) != NULL", modulo, linea, 0);
    return combo;
}

} // namespace

void cajasel_setAnchoMinimo(CajaSeleccion_t* caja, uint32_t pixeles)
{
    QComboBox* combo = combo_de(caja, __LINE__);
    if (combo == nullptr)
        return;
    // The cap is 65536, applied before the cast so that a huge unsigned value cannot become a
    // negative width.
    constexpr uint32_t max_pixeles = 1 << 16;
    combo->setMinimumWidth(static_cast<int>(std::min(pixeles, max_pixeles)));
    Componente_t* comp = cajasel_getComp(caja);
    // The parent placed the box by its old minimum, so its layout must be computed again.
    if (comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
}

void cajasel_setNumLineasVisiblesAlDesplegar(CajaSeleccion_t* caja, uint32_t lineas)
{
    QComboBox* combo = combo_de(caja, __LINE__);
    // 0 entries becomes 1 and 5000 becomes 1000.
    if (combo != nullptr)
        combo->setMaxVisibleItems(static_cast<int>(std::clamp<uint32_t>(lineas, 1, max_lineas)));
}
