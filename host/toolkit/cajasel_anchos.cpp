// The smallest and largest width of a drop-down.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/cajasel.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Sets the width limits of a drop-down's combo box. Both setters resolve the handle through
// combo_de, clamp the pixels, then invalidate the parent's layout; a handle without a combo box is
// reported and changes nothing.
constexpr const char* modulo = "velkit cajasel";

// linea is the caller's line, so the report points at the setter that failed.
QComboBox* combo_de(CajaSeleccion_t* caja, int linea)
{
    auto* combo = caja != nullptr ? qobject_cast<QComboBox*>(cajasel_getComp(caja)->widget.data()) : nullptr;
    if (combo == nullptr)
        error_interno("(caja) != NULL", modulo, linea, 0);
    return combo;
}

void redispone_padre(CajaSeleccion_t* caja)
{
    Componente_t* comp = cajasel_getComp(caja);
    if (comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
}

int pixeles_qt(uint32_t pixeles)
{
    // Clamped while still unsigned: 4000000000 becomes QWIDGETSIZE_MAX, whereas a bare cast to int
    // would give a negative width.
    return static_cast<int>(std::min<uint32_t>(pixeles, QWIDGETSIZE_MAX));
}

} // namespace

void cajasel_setAnchoMaximo(CajaSeleccion_t* caja, uint32_t pixeles)
{
    if (QComboBox* combo = combo_de(caja, __LINE__); combo != nullptr) {
        combo->setMaximumWidth(pixeles_qt(pixeles));
        redispone_padre(caja);
    }
}

void cajasel_setAnchoMinimo(CajaSeleccion_t* caja, uint32_t pixeles)
{
    if (QComboBox* combo = combo_de(caja, __LINE__); combo != nullptr) {
        combo->setMinimumWidth(pixeles_qt(pixeles));
        redispone_padre(caja);
    }
}
