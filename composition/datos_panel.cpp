// Data boxes: creation, ties to a component, write-back on accept and
// destruction.
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnpanel.h"
#include "vormika/rcpcomun.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/receptor.h"

// Keeps the values a dialog edits in small boxes whose life ends with a component. A creator fills
// a box, the caller passes it to the matching tie function, and from then on the component owns
// it. Plain boxes only hold a value; boxes with a destination also register a receiver for the
// accepted event, which carries the edited value to the caller's variable or array element. That
// destination is kept by pointer or array handle, so it must still exist whenever the component is
// accepted. Text boxes own a string as well and are tied with a destructor that releases it before
// the box.
VK_MODULO(vk_modulo_pnpanel)

VK_TYPE_TAG(pnpanel_datos_panel_ulong_t);
VK_TYPE_TAG(pnpanel_datos_panel_enum_t);
VK_TYPE_TAG(pnpanel_datos_panel_ushort_t);
VK_TYPE_TAG(pnpanel_datos_panel_qzbool_t);
VK_TYPE_TAG(pnpanel_datos_panel_uchar_t);
VK_TYPE_TAG(pnpanel_datos_panel_double_t);
// The text boxes need their tag by name: ata_caja_de_texto passes type_tag<Caja>::value to
// comp_destruyeDato itself instead of going through vk::tie.
VK_TYPE_TAG(pnpanel_datos_panel_cadena_t);
VK_TYPE_TAG(pnpanel_datos_panel_cadena_u_t);
VK_TYPE_TAG(pnpanel_datos_panel_qzbool_invertido_t);
VK_TYPE_TAG(pnpanel_datos_panel_qzbool_de_ArrBool_t);
VK_TYPE_TAG(pnpanel_datos_panel_enum_de_ArrEnum_t);
VK_TYPE_TAG(pnpanel_datos_panel_double_de_ArrDouble_t);
VK_TYPE_TAG(pnpanel_datos_panel_qzbool_de_2Enum_t);

namespace {

// The ulong and enum boxes are one four-byte record, the ushort and qzbool
// boxes one two-byte record: each pair shares its creator and destructor.
static_assert(sizeof(pnpanel_datos_panel_ulong_t) == sizeof(pnpanel_datos_panel_enum_t));
// The casts between the two types of a pair also need valor at the same offset with the same
// representation, which a size check does not see, so change both records of a pair together.
static_assert(sizeof(pnpanel_datos_panel_ushort_t) == sizeof(pnpanel_datos_panel_qzbool_t));

// Serves the boxes whose only content is valor. Boxes with a destination or a string fill several
// fields and are built in their own creators.
template <class Caja, class Valor>
Caja* crea_caja(Valor valor)
{
    auto* datos_panel = vk::make<Caja>();
    datos_panel->valor = valor;
    return datos_panel;
}

// For boxes that own nothing beyond themselves. A text box must go through ata_caja_de_texto
// instead, or its string would outlive it. A null comp stops before the tie, so the box is not
// handed over.
template <class Caja>
void ata_caja(Componente_t* comp, Caja* datos_panel)
{
    REQUIRE_NOT_NULL(comp);
    vk::tie(comp, datos_panel);
}

// Receiver first, then the tie: the write-back runs on the same component
// that owns the box.
template <auto Escribe, class Caja>
void ata_caja_con_destino(Componente_t* comp, Caja* datos_panel)
{
    REQUIRE_NOT_NULL(comp);
    // The receiver gets the box and not a value, so it reads valor as it stands at the moment of
    // accepting.
    vk::on_event<Escribe>(comp, vk_evento::aceptado, datos_panel);
    vk::tie(comp, datos_panel);
}

void pnpanel_destruye_datos_panel_cadena(pnpanel_datos_panel_cadena_t** datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_NOT_NULL(*datos_panel);
    // The string goes first because its only pointer lives inside the box.
    qzarstr_destruye(&(*datos_panel)->cadena);
    vk::destroy(datos_panel);
}

// What the toolkit and the arrays call: the address of the stored pointer.
template <class Caja, void (*Destruye)(Caja**)>
void destruye_caja_atada(void** dato)
{
    Destruye(reinterpret_cast<Caja**>(dato));
}

// The destructor is a template argument, so destruye_caja_atada becomes an ordinary function with
// the void** signature the toolkit takes and needs no data of its own to know which box type it
// frees.
template <class Caja, void (*Destruye)(Caja**)>
void ata_caja_de_texto(Componente_t* comp, Caja* datos_panel)
{
    REQUIRE_NOT_NULL(comp);
    comp_destruyeDato(comp, vk::type_tag<Caja>::value, datos_panel, &destruye_caja_atada<Caja, Destruye>);
}

// The box holds the opposite of the variable, so the write turns it round again. An original of
// CIERTO starts the box at FALSO; if the user ticks it, valor is CIERTO and the original receives
// FALSO.
void escribe_qzbool_invertido(Evento_t*, pnpanel_datos_panel_qzbool_invertido_t* datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_NOT_NULL(datos_panel->dato_qzbool_original);
    *datos_panel->dato_qzbool_original = datos_panel->valor == CIERTO ? FALSO : CIERTO;
}

// The element is found again by handle and index at each accept. Elements inserted or removed
// before indice while the dialog is open would send the value to a different element.
void escribe_qzbool_de_ArrBool(Evento_t*, pnpanel_datos_panel_qzbool_de_ArrBool_t* datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    arr_SetBOOL(datos_panel->array, datos_panel->indice, datos_panel->valor);
}

// Enumeration elements are written as unsigned longs, the counterpart of the arr_GetULong that
// filled the box.
void escribe_enum_de_ArrEnum(Evento_t*, pnpanel_datos_panel_enum_de_ArrEnum_t* datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    arr_SetULong(datos_panel->array, datos_panel->indice, datos_panel->valor);
}

void escribe_double_de_ArrDouble(Evento_t*, pnpanel_datos_panel_double_de_ArrDouble_t* datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    arr_SetDouble(datos_panel->array, datos_panel->indice, datos_panel->valor);
}

// Only valor_si or valor_no can be written. With 3 for yes and 5 for no, a ticked box writes 3; a
// variable that held 8 starts the box unticked and becomes 5 on accept even if the user touched
// nothing.
void escribe_qzbool_de_2Enum(Evento_t*, pnpanel_datos_panel_qzbool_de_2Enum_t* datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_NOT_NULL(datos_panel->dato_destino);
    *datos_panel->dato_destino = datos_panel->valor == CIERTO ? datos_panel->valor_si : datos_panel->valor_no;
}

// A variable holding neither value cannot be shown truthfully; the box starts
// unticked so that it at least holds a value the write-back knows.
qzbool valor_inicial_2Enum(const uint32_t* dato_destino, uint32_t valor_si, uint32_t valor_no)
{
    // Tested first, so when valor_si and valor_no are equal the box starts ticked.
    if (*dato_destino == valor_si)
        return CIERTO;
    // A value that is neither of the two fails this check and gives the same FALSO as a match with
    // valor_no.
    REQUIRE_OR(*dato_destino == valor_no, FALSO);
    return FALSO;
}

} // namespace

// Creating.

pnpanel_datos_panel_ulong_t* pnpanel_crea_datos_panel_ulong(uint32_t valor)
{
    return crea_caja<pnpanel_datos_panel_ulong_t>(valor);
}

// Builds a ulong box and views it as an enum box, which is why the two records must stay alike.
pnpanel_datos_panel_enum_t* pnpanel_nousar_crea_datos_panel_enum(uint32_t valor)
{
    return reinterpret_cast<pnpanel_datos_panel_enum_t*>(pnpanel_crea_datos_panel_ulong(valor));
}

pnpanel_datos_panel_ushort_t* pnpanel_crea_datos_panel_ushort(uint16_t valor)
{
    return crea_caja<pnpanel_datos_panel_ushort_t>(valor);
}

// The qzbool travels as a uint16_t through the ushort creator, relying on the second size
// assertion.
pnpanel_datos_panel_qzbool_t* pnpanel_crea_datos_panel_qzbool(qzbool valor)
{
    return reinterpret_cast<pnpanel_datos_panel_qzbool_t*>(pnpanel_crea_datos_panel_ushort(valor));
}

pnpanel_datos_panel_uchar_t* pnpanel_crea_datos_panel_uchar(uint8_t valor)
{
    return crea_caja<pnpanel_datos_panel_uchar_t>(valor);
}

pnpanel_datos_panel_double_t* pnpanel_crea_datos_panel_double(double valor)
{
    return crea_caja<pnpanel_datos_panel_double_t>(valor);
}

pnpanel_datos_panel_cadena_t* pnpanel_crea_datos_panel_cadena(const char* texto)
{
    auto* datos_panel = vk::make<pnpanel_datos_panel_cadena_t>();
    // The box destroys cadena along with itself, so it must hold a string of its own and not the
    // caller's pointer.
    datos_panel->cadena = cad_copia_cadena(texto);
    return datos_panel;
}

pnpanel_datos_panel_cadena_u_t* pnpanel_crea_datos_panel_cadena_u(const WCHAR* texto)
{
    auto* datos_panel = vk::make<pnpanel_datos_panel_cadena_u_t>();
    datos_panel->cadena = vk::copy_or_null(texto);
    return datos_panel;
}

// The variable is read once, here, and its address kept for the write-back. A change made to it
// while the dialog is open does not reach the box and is overwritten on accept.
pnpanel_datos_panel_qzbool_invertido_t* pnpanel_crea_datos_panel_qzbool_invertido(qzbool* dato)
{
    REQUIRE_NOT_NULL_OR(dato, nullptr);
    auto* datos_panel = vk::make<pnpanel_datos_panel_qzbool_invertido_t>();
    // Whatever is not CIERTO counts as false, so the box starts ticked for it.
    datos_panel->valor = *dato == CIERTO ? FALSO : CIERTO;
    datos_panel->dato_qzbool_original = dato;
    return datos_panel;
}

// The element is read straight away, so indice must already be valid in array when the box is
// created, and still be valid on accept.
pnpanel_datos_panel_qzbool_de_ArrBool_t* pnpanel_crea_datos_panel_qzbool_de_ArrBool(ArrBool array, uint32_t indice)
{
    auto* datos_panel = vk::make<pnpanel_datos_panel_qzbool_de_ArrBool_t>();
    datos_panel->array = array;
    datos_panel->indice = indice;
    datos_panel->valor = arr_GetBOOL(array, indice);
    return datos_panel;
}

pnpanel_datos_panel_enum_de_ArrEnum_t* pnpanel_nousar_crea_datos_panel_enum_de_ArrEnum(ArrEnum array, uint32_t indice)
{
    auto* datos_panel = vk::make<pnpanel_datos_panel_enum_de_ArrEnum_t>();
    datos_panel->array = array;
    datos_panel->indice = indice;
    datos_panel->valor = arr_GetULong(array, indice);
    return datos_panel;
}

pnpanel_datos_panel_double_de_ArrDouble_t* pnpanel_crea_datos_panel_double_de_ArrDouble(ArrDouble array,
                                                                                        uint32_t indice)
{
    auto* datos_panel = vk::make<pnpanel_datos_panel_double_de_ArrDouble_t>();
    datos_panel->array = array;
    datos_panel->indice = indice;
    datos_panel->valor = arr_GetDouble(array, indice);
    return datos_panel;
}

// Tie the result with pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_2Enum: that call
// registers the write-back, and without it the variable keeps its old value. A null dato_destino
// gives no box.
pnpanel_datos_panel_qzbool_de_2Enum_t*
pnpanel_nousar_crea_datos_panel_qzbool_de_2Enum(uint32_t* dato_destino, uint32_t valor_si, uint32_t valor_no)
{
    REQUIRE_NOT_NULL_OR(dato_destino, nullptr);
    auto* datos_panel = vk::make<pnpanel_datos_panel_qzbool_de_2Enum_t>();
    datos_panel->dato_destino = dato_destino;
    datos_panel->valor_si = valor_si;
    datos_panel->valor_no = valor_no;
    datos_panel->valor = valor_inicial_2Enum(dato_destino, valor_si, valor_no);
    return datos_panel;
}

// Tying.

void pnpanel_comp_destruye_datos_panel_ulong(Componente_t* comp, pnpanel_datos_panel_ulong_t* datos_panel)
{
    ata_caja(comp, datos_panel);
}

void pnpanel_comp_destruye_datos_panel_enum(Componente_t* comp, pnpanel_datos_panel_enum_t* datos_panel)
{
    ata_caja(comp, datos_panel);
}

void pnpanel_comp_destruye_datos_panel_ushort(Componente_t* comp, pnpanel_datos_panel_ushort_t* datos_panel)
{
    ata_caja(comp, datos_panel);
}

void pnpanel_comp_destruye_datos_panel_qzbool(Componente_t* comp, pnpanel_datos_panel_qzbool_t* datos_panel)
{
    ata_caja(comp, datos_panel);
}

void pnpanel_comp_destruye_datos_panel_uchar(Componente_t* comp, pnpanel_datos_panel_uchar_t* datos_panel)
{
    ata_caja(comp, datos_panel);
}

void pnpanel_comp_destruye_datos_panel_double(Componente_t* comp, pnpanel_datos_panel_double_t* datos_panel)
{
    ata_caja(comp, datos_panel);
}

void pnpanel_comp_destruye_datos_panel_cadena(Componente_t* comp, pnpanel_datos_panel_cadena_t* datos_panel)
{
    ata_caja_de_texto<pnpanel_datos_panel_cadena_t, pnpanel_destruye_datos_panel_cadena>(comp, datos_panel);
}

void pnpanel_comp_destruye_datos_panel_cadena_u(Componente_t* comp, pnpanel_datos_panel_cadena_u_t* datos_panel)
{
    ata_caja_de_texto<pnpanel_datos_panel_cadena_u_t, pnpanel_destruye_datos_panel_cadena_u>(comp, datos_panel);
}

// Each element must point to a narrow text box. The wrapper casts the stored pointer without
// looking at its type, so wide boxes belong in the _u variant, which releases the string with
// another function.
void pnpanel_comp_destruye_datos_panel_cadenas(Componente_t* comp, ArrPuntero array)
{
    rcpcomun_nousar_destruyeDatoAsociadoArray(
        comp, array, &destruye_caja_atada<pnpanel_datos_panel_cadena_t, pnpanel_destruye_datos_panel_cadena>);
}

void pnpanel_comp_destruye_datos_panel_cadenas_u(Componente_t* comp, ArrPuntero array)
{
    rcpcomun_nousar_destruyeDatoAsociadoArray(
        comp, array, &destruye_caja_atada<pnpanel_datos_panel_cadena_u_t, pnpanel_destruye_datos_panel_cadena_u>);
}

// Although the name speaks only of destroying, this tie also registers the write-back, like the
// acepta_y_destruye functions below.
void pnpanel_comp_destruye_datos_panel_qzbool_invertido(Componente_t* comp,
                                                        pnpanel_datos_panel_qzbool_invertido_t* datos_panel)
{
    ata_caja_con_destino<escribe_qzbool_invertido>(comp, datos_panel);
}

// After this call the component destroys the box, so the caller must neither free it nor tie it a
// second time.
void pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_ArrBool(Componente_t* comp,
                                                                  pnpanel_datos_panel_qzbool_de_ArrBool_t* datos_panel)
{
    ata_caja_con_destino<escribe_qzbool_de_ArrBool>(comp, datos_panel);
}

void pnpanel_comp_acepta_y_destruye_datos_panel_enum_de_ArrEnum(Componente_t* comp,
                                                                pnpanel_datos_panel_enum_de_ArrEnum_t* datos_panel)
{
    ata_caja_con_destino<escribe_enum_de_ArrEnum>(comp, datos_panel);
}

void pnpanel_comp_acepta_y_destruye_datos_panel_double_de_ArrDouble(
    Componente_t* comp, pnpanel_datos_panel_double_de_ArrDouble_t* datos_panel)
{
    ata_caja_con_destino<escribe_double_de_ArrDouble>(comp, datos_panel);
}

void pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_2Enum(Componente_t* comp,
                                                                pnpanel_datos_panel_qzbool_de_2Enum_t* datos_panel)
{
    ata_caja_con_destino<escribe_qzbool_de_2Enum>(comp, datos_panel);
}

// Destroying.

void pnpanel_destruye_datos_panel_ulong(pnpanel_datos_panel_ulong_t** datos_panel)
{
    vk::destroy(datos_panel);
}

// Frees the box as the ulong record it was created as, mirroring the cast in the creator.
void pnpanel_destruye_datos_panel_enum(pnpanel_datos_panel_enum_t** datos_panel)
{
    pnpanel_destruye_datos_panel_ulong(reinterpret_cast<pnpanel_datos_panel_ulong_t**>(datos_panel));
}

void pnpanel_destruye_datos_panel_ushort(pnpanel_datos_panel_ushort_t** datos_panel)
{
    vk::destroy(datos_panel);
}

void pnpanel_destruye_datos_panel_qzbool(pnpanel_datos_panel_qzbool_t** datos_panel)
{
    pnpanel_destruye_datos_panel_ushort(reinterpret_cast<pnpanel_datos_panel_ushort_t**>(datos_panel));
}

void pnpanel_destruye_datos_panel_uchar(pnpanel_datos_panel_uchar_t** datos_panel)
{
    vk::destroy(datos_panel);
}

void pnpanel_destruye_datos_panel_double(pnpanel_datos_panel_double_t** datos_panel)
{
    vk::destroy(datos_panel);
}

// The wide counterpart of pnpanel_destruye_datos_panel_cadena, with the same order: the string,
// then the box that points to it. It is also the destructor that tied wide boxes run.
void pnpanel_destruye_datos_panel_cadena_u(pnpanel_datos_panel_cadena_u_t** datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_NOT_NULL(*datos_panel);
    widestr_nousar_destruye(&(*datos_panel)->cadena, vk_modulo, __LINE__);
    vk::destroy(datos_panel);
}

// Reading an enumeration box.

uint32_t pnpanel_nousar_get_enum_datos_panel_enum(pnpanel_datos_panel_enum_t* datos_panel)
{
    // The 0 returned for a null box looks the same as an enumerator whose value is 0, so callers
    // cannot use it to detect the failure.
    REQUIRE_NOT_NULL_OR(datos_panel, 0);
    return datos_panel->valor;
}

// The address points inside the box, so edits through it change valor directly. It dies with the
// box, and therefore with the component the box is tied to.
uint32_t* pnpanel_nousar_get_enum_p_datos_panel_enum(pnpanel_datos_panel_enum_t* datos_panel)
{
    REQUIRE_NOT_NULL_OR(datos_panel, nullptr);
    return &datos_panel->valor;
}
