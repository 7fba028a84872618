// The length-unit selector.
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"

#include "vormika/pnlundec.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"

#include <array>

// Offers a length unit and its number of decimals as a single choice in a box, or shows a fixed
// text when the configured system is the US customary one. The table of combinations ties it
// together: a row's index is the value of its entry in the box. tipo_de turns the caller's pair
// into that index when the box is built, and escribe_eleccion turns the index back into a pair on
// accept.
VK_MODULO("pnlundec (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnlundec_unidades_inglesas, "pnlundec.msg", 1, 53943,
           {.es = u"Unidades Inglesas", .en = u"US Customary Units"})
VK_MESSAGE(msg_pnlundec_m_1, "pnlundec.msg", 2, 138685,
           {.es = u"Metros con un decimal", .en = u"Meters with one decimal place"})
VK_MESSAGE(msg_pnlundec_m_2, "pnlundec.msg", 3, 138686,
           {.es = u"Metros con dos decimales", .en = u"Meters with two decimal places"})
VK_MESSAGE(msg_pnlundec_m_3, "pnlundec.msg", 4, 138687,
           {.es = u"Metros con tres decimales", .en = u"Meters with three decimal places"})
VK_MESSAGE(msg_pnlundec_cm_0, "pnlundec.msg", 5, 138688,
           {.es = u"Centímetros sin decimales", .en = u"Centimetres without decimal place"})
VK_MESSAGE(msg_pnlundec_cm_1, "pnlundec.msg", 6, 138689,
           {.es = u"Centímetros con un decimal", .en = u"Centimetres with one decimal place"})
VK_MESSAGE(msg_pnlundec_mm_0, "pnlundec.msg", 7, 138690,
           {.es = u"Milímetros sin decimales", .en = u"Millimetres without decimal place"})

constexpr const char* tipo_acotacion = "enum TipoAcotacion_t *";

/// One way of dimensioning lengths; its value is its place in the table.
struct Acotacion
{
    uint32_t unidad;
    uint16_t decimales;
    vk_func_mensaje_t texto;
};

// The row order fixes the values: centimetres with one decimal is 4. The box is filled from this
// table, so a new row is offered without further code, but the array size must grow with it.
constexpr std::array<Acotacion, 6> acotaciones = {{
    {pnlundec_unidad::metros, 1, msg_pnlundec_m_1},
    {pnlundec_unidad::metros, 2, msg_pnlundec_m_2},
    {pnlundec_unidad::metros, 3, msg_pnlundec_m_3},
    {pnlundec_unidad::centimetros, 0, msg_pnlundec_cm_0},
    {pnlundec_unidad::centimetros, 1, msg_pnlundec_cm_1},
    {pnlundec_unidad::milimetros, 0, msg_pnlundec_mm_0},
}};

/// The value of a unit with its decimals; VK_NINGUNO after an internal
/// error for a combination the selector does not offer.
uint32_t tipo_de(uint32_t unidades, uint16_t decimales)
{
    // Millimetres exist only without decimals, so this pair gets a check of its own that names the
    // condition; other unknown pairs fall through to the end.
    if (unidades == pnlundec_unidad::milimetros)
        REQUIRE_OR(decimales == 0, VK_NINGUNO);
    for (uint32_t i = 0; i < acotaciones.size(); ++i)
        if (acotaciones[i].unidad == unidades && acotaciones[i].decimales == decimales)
            return i;
    // Reached when no row matches, for example for metres with 0 decimals.
    REQUIRE_TEXT_OR(false, "a dimensioning type for the unit and decimals", VK_NINGUNO);
}

void escribe_eleccion(Evento_t* evento, uint32_t* unidades, uint16_t* decimales)
{
    const uint32_t tipo =
        cajasel_getValorSeleccionadoNoCorrelativo(cajasel_getCajaSeleccion(evtcomp_getComponente(evento)));
    // Leaving early keeps the caller's unit and decimals untouched.
    if (tipo == VK_NINGUNO)
        return; // the caller's combination was refused when it was built
    // The value is used as an index just below, so it must be within the table.
    REQUIRE(tipo < acotaciones.size());
    *unidades = acotaciones[tipo].unidad;
    *decimales = acotaciones[tipo].decimales;
}

void destruye_tipo(void** dato)
{
    // The size must match the one allocated in crea_selector.
    qzarspy_nousar_free_pp(dato, sizeof(uint32_t));
}

Componente_t* crea_selector(uint32_t* unidades, uint16_t* decimales, const char* nombre)
{
    REQUIRE_NOT_NULL_OR(unidades, nullptr);
    REQUIRE_NOT_NULL_OR(decimales, nullptr);
    // The box works on this number after the function has returned, so it lives on the heap and
    // not on the stack. The caller's two variables are read now and written only on accept.
    auto* tipo = static_cast<uint32_t*>(qzarspy_nousar_malloc(sizeof(uint32_t)));
    *tipo = tipo_de(*unidades, *decimales);
    Componente_t* comp = nousar_cajasel_creaULongNoCorrelativo(nombre, tipo);
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(comp);
    for (uint32_t i = 0; i < acotaciones.size(); ++i)
        cajasel_anadeNoCorrelativo_u(caja, nousar_msglocal_original_u(acotaciones[i].texto), i);
    vk::on_event<escribe_eleccion>(comp, vk_evento::aceptado, unidades, decimales);
    // Hands the number to the component, which releases it through destruye_tipo; nothing else may
    // free it.
    comp_destruyeDato(comp, tipo_acotacion, tipo, destruye_tipo);
    return comp;
}

} // namespace

Componente_t* pnlundec_crea_componente(uint32_t* unidades, uint16_t* decimales, const char* nombre)
{
    // The system is read once, while building, so a later change does not alter an existing
    // component. Under the US customary system neither pointer is checked, read or written.
    switch (qzarconf_Internacional_sistema_unidades()) {
    case vk_sistema_unidades::internacional:
    case vk_sistema_unidades::internacional_tecnico: return crea_selector(unidades, decimales, nombre);
    case vk_sistema_unidades::ingles:
        return sttext_crea_u(nousar_msglocal_original_u(msg_pnlundec_unidades_inglesas), vk_justifica::izquierda);
    default: REPORT_UNHANDLED(); return nullptr;
    }
}
