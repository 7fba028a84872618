// IPv4 address entry.
#include "support/chars.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "editforms/pnlcomip.h"
#include "vormika/pnlcomip.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarsock.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/receptor.h"

#include <string_view>

// Checks dotted IPv4 addresses and builds the components that ask for one: a text edit in either
// character width, or a box listing the machine's own addresses. One template holds the rule, and
// the exported builders, the edit's finish check and the two i_es_una_direccion_ip_valida
// functions apply it. The builders first check the caller's text, then bind the caller's pointer
// to the component. For the box, that pointer is written back when the dialog is accepted.
VK_MODULO("pnlcomip (VORMIKA.DLL)")

using namespace vk::edit;

namespace {

VK_MESSAGE(msg_pnlcomip_ip_incorrecta, "pnlcomip.msg", 1, 138192,
           {.es = u"Dirección IP incorrecta.", .en = u"Incorrect IP address."})

constexpr size_t piezas_direccion = 4;
constexpr uint32_t ancho_direccion = 15;

/// One piece of an address: 0 to 255 without a leading zero.
template <class C>
bool pieza_valida(std::basic_string_view<C> pieza)
{
    // The length picks the rule, so a leading zero is refused without a separate test: "0" passes
    // as a single digit, but "07" fails because a two-digit piece must start with 1 to 9.
    switch (pieza.size()) {
    case 1: return vk::is_digit(pieza[0]);
    case 2: return pieza[0] >= '1' && pieza[0] <= '9' && vk::is_digit(pieza[1]);
    case 3: {
        if (!vk::is_digit(pieza[0]) || !vk::is_digit(pieza[1]) || !vk::is_digit(pieza[2]))
            return false;
        const int n = (pieza[0] - '0') * 100 + (pieza[1] - '0') * 10 + (pieza[2] - '0');
        // The lower bound refuses "099", which computes to 99; the upper one refuses "256".
        return n >= 100 && n <= 255;
    }
    default: return false;
    }
}

/// The rule on a text of either width. The empty text is accepted; pieces
/// are counted as written, empty ones included.
template <class C>
qzbool direccion_valida(const C* texto)
{
    if (texto == nullptr)
        return FALSO;
    const std::basic_string_view<C> t(texto);
    // This comes before the look at the last character, because back() on an empty view is
    // undefined.
    if (t.empty())
        return CIERTO;
    if (t.back() == '.')
        return FALSO;
    size_t piezas = 0;
    size_t inicio = 0;
    while (true) {
        const size_t punto = t.find(C('.'), inicio);
        const auto pieza = t.substr(inicio, punto == std::basic_string_view<C>::npos ? t.npos : punto - inicio);
        // The count goes up before the piece is checked, so "1.2.3.4.5" stops at its fifth piece,
        // and "1..2.3" fails at its second, which has length 0.
        if (++piezas > piezas_direccion || !pieza_valida(pieza))
            return FALSO;
        if (punto == std::basic_string_view<C>::npos)
            break;
        inicio = punto + 1;
    }
    // Too few pieces end here: "1.2.3" leaves the loop with a count of 3.
    return piezas == piezas_direccion ? CIERTO : FALSO;
}

qzbool comprueba_direccion(Componente_t* edit)
{
    const WCHAR* texto = comp_getTexto_u(edit);
    // direccion_valida accepts the empty text, so an entry left empty has to be stopped before it
    // is called. No message is shown in this case.
    if (widestr_nousar_hay_texto(texto) != CIERTO)
        return FALSO;
    if (direccion_valida(texto) == CIERTO)
        return CIERTO;
    dlgavis_fallo_u(comp_getDialogo(edit), nousar_msglocal_original_u(msg_pnlcomip_ip_incorrecta));
    return FALSO;
}

Componente_t* prepara_edit(EditText_t* edit)
{
    Componente_t* comp = edittext_getComp(edit);
    edittext_seleccionaLinea(edit, 0);
    vk::can_finish<comprueba_direccion>(comp, comp);
    return comp;
}

/// The last address equal to `ip`, or the first when there is none.
uint32_t indice_preseleccionado(ArrCADENA ips, const char* ip)
{
    // Counting down with the decrement inside the test keeps the unsigned index from wrapping: two
    // addresses are tried as 1, then 0, and an empty list skips the loop.
    for (uint32_t i = arr_NumElemsCADENA(ips); i-- > 0;)
        if (std::string_view(arr_GetCADENA(ips, i)) == ip)
            return i;
    return 0;
}

/// On accept: the address chosen replaces the caller's; with none to choose
/// from, the caller's text stays.
void guarda_ip_elegida(Evento_t* evento, char** ip_seleccionada)
{
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(evtcomp_getComponente(evento));
    const char* elegida = cajasel_getCadena(caja, cajasel_getIndiceSeleccionado(caja));
    if (elegida == nullptr)
        return;
    // The caller's pointer owns its string, so the old one is released before the copy takes its
    // place.
    qzarstr_destruye(ip_seleccionada);
    *ip_seleccionada = cad_copia_cadena(elegida);
    REQUIRE(i_es_una_direccion_ip_valida(*ip_seleccionada) == CIERTO);
}

} // namespace

qzbool vk::edit::i_es_una_direccion_ip_valida(const char* texto)
{
    return direccion_valida(texto);
}

qzbool vk::edit::i_es_una_direccion_ip_valida_u(const WCHAR* texto)
{
    return direccion_valida(texto);
}

Componente_t* pnlcomip_edit_ip(char** ip)
{
    REQUIRE_NOT_NULL_OR(ip, nullptr);
    // The caller's pointer must already hold a text: an empty one is accepted, while a null one
    // fails the rule and no edit is built.
    REQUIRE_OR(i_es_una_direccion_ip_valida(*ip) == CIERTO, nullptr);
    return prepara_edit(nousar_edittext_creaConDato("comp_ip", ip, ancho_direccion));
}

Componente_t* pnlcomip_edit_ip_u(WCHAR** ip)
{
    REQUIRE_NOT_NULL_OR(ip, nullptr);
    REQUIRE_OR(i_es_una_direccion_ip_valida_u(*ip) == CIERTO, nullptr);
    return prepara_edit(nousar_edittext_creaConDato_u("comp_ip", ip, ancho_direccion));
}

Componente_t* pnlcomip_dame_cajasel_ips_maquina(char** ip_seleccionada)
{
    REQUIRE_NOT_NULL_OR(ip_seleccionada, nullptr);
    REQUIRE_OR(i_es_una_direccion_ip_valida(*ip_seleccionada) == CIERTO, nullptr);
    const vk::OwnedAnsiTexts ips{qzsocwin_dame_ips_maquina()};
    const uint32_t indice = indice_preseleccionado(ips, *ip_seleccionada != nullptr ? *ip_seleccionada : "");
    Componente_t* comp = cajasel_crea("ips_maquina");
    cajasel_anadeArray(cajasel_getCajaSeleccion(comp), ips, indice);
    // The handler keeps the caller's pointer, which must therefore stay valid for as long as the
    // box can be accepted.
    vk::on_event<guarda_ip_elegida>(comp, vk_evento::aceptado, ip_seleccionada);
    return comp;
}
