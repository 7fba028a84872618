// The range navigator.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "editforms/pnlrango_icons.h"
#include "vormika/pnlrango.h"
#include "vormika/pnpanel.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit/arbmenu.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolbar.h"

#include <string>
#include <string_view>

// Builds a row with first and previous buttons, a number edit, next and last buttons, and a
// position text, and lets the caller change the value or the limits later. Button presses, plain
// typing and both update functions end in muestra_valor, which brings the edit, the buttons and
// the text into step. They share one pnlrango_t, whose limits must match those of the edit. The
// step is not kept there: it is bound to the previous and next handlers when they are created.
VK_MODULO("pnlrango (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnlrango_posicion, "pnlrango.msg", 1, 138664, {.es = u"%lu de %lu", .en = u"%lu of %lu"})

} // namespace

#pragma pack(push, 1)
// The state behind one navigator. The handlers hold a bare pointer to it and it is tied to the
// outer panel, so a pointer handed to the caller must not be used after that panel is gone.
struct pnlrango_t
{
    // The outer panel, buttons and position text included; aplica_visibilidad hides or shows it as
    // a whole.
    Panel_t* panel;
    ArbolMenu_t* opcion_primero;
    ArbolMenu_t* opcion_anterior;
    ArbolMenu_t* opcion_siguiente;
    ArbolMenu_t* opcion_ultimo;
    Componente_t* texto_posicion;
    EditULong_t* editulon;
    // Both limits are inclusive, and muestra_valor refuses a value outside them.
    uint32_t valor_minimo;
    uint32_t valor_maximo;
    qzbool ocultar_si_unico;
};
#pragma pack(pop)
VK_TYPE_TAG(pnlrango_t);

namespace {

constexpr uint32_t columnas_valor = 5;
constexpr uint32_t ancho_posicion = 14;

/// Shows `valor`: the edit (its action receivers run when it changed), the
/// buttons that can still move, the position text, and the focus on the
/// edit at either end.
void muestra_valor(pnlrango_t* datos_panel, uint32_t valor)
{
    // The empty last argument makes this a plain return from a void function, so a refused value
    // leaves the edit, buttons and text as they were.
    REQUIRE_TEXT_OR(valor >= datos_panel->valor_minimo && valor <= datos_panel->valor_maximo,
                    "valor >= datos_panel->valor_minimo && valor <= datos_panel->valor_maximo", );
    // The receivers include sigue_valor_tecleado, which calls back into this function. Going from
    // 3 to 4 sets 4 and notifies; the nested call finds 4 already in the edit, so it notifies
    // nobody and the recursion ends there.
    editulon_setNumeroYAvisa(datos_panel->editulon, valor);
    // Each flag drives two buttons. At the minimum, first and previous go off; in a range of a
    // single value all four do.
    const qzbool hacia_atras = valor != datos_panel->valor_minimo ? CIERTO : FALSO;
    const qzbool hacia_delante = valor != datos_panel->valor_maximo ? CIERTO : FALSO;
    arbmenu_setActivo(datos_panel->opcion_primero, hacia_atras);
    arbmenu_setActivo(datos_panel->opcion_anterior, hacia_atras);
    arbmenu_setActivo(datos_panel->opcion_siguiente, hacia_delante);
    arbmenu_setActivo(datos_panel->opcion_ultimo, hacia_delante);
    // The second number is the upper limit, not a count of values: with limits 5 to 9 and value 7
    // the text reads "7 of 9".
    comp_setTextoYRedimensiona_u(
        datos_panel->texto_posicion,
        vk::formatted(nousar_msglocal_original_u(msg_pnlrango_posicion), valor, datos_panel->valor_maximo));
    // At a limit two buttons have just been disabled, possibly including the one that was pressed,
    // so the focus goes to a component that still takes input.
    if (hacia_atras == FALSO || hacia_delante == FALSO)
        comp_setFoco(editulon_getComp(datos_panel->editulon));
}

/// Hidden while the range holds a single value, when the caller asked so.
/// The full 32-bit range is no single value, although max - min + 1 wraps.
void aplica_visibilidad(const pnlrango_t* datos_panel)
{
    if (datos_panel->ocultar_si_unico != CIERTO)
        return;
    // Passing the result both ways brings the panel back when a range of 3 to 3 later grows to 3
    // to 8.
    panel_setVisible(datos_panel->panel, datos_panel->valor_maximo > datos_panel->valor_minimo ? CIERTO : FALSO);
}

/// The value in the edit, brought within the limits (what is typed may lie
/// outside them until OK refuses it).
uint32_t valor_actual(const pnlrango_t* datos_panel)
{
    // With limits 1 to 20 and 50 typed, the previous button starts from 20 and, with a step of 1,
    // shows 19.
    const uint32_t valor = editulon_getNumero(datos_panel->editulon);
    if (valor < datos_panel->valor_minimo)
        return datos_panel->valor_minimo;
    if (valor > datos_panel->valor_maximo)
        return datos_panel->valor_maximo;
    return valor;
}

void va_al_primero(Evento_t*, pnlrango_t* datos_panel)
{
    // The edit is not read here, so whatever was typed, even outside the limits, is replaced.
    muestra_valor(datos_panel, datos_panel->valor_minimo);
}

void va_al_ultimo(Evento_t*, pnlrango_t* datos_panel)
{
    muestra_valor(datos_panel, datos_panel->valor_maximo);
}

// Previous and next stop at the limits; the differences never wrap.
void va_al_anterior(Evento_t*, pnlrango_t* datos_panel, uint32_t salto)
{
    const uint32_t actual = valor_actual(datos_panel);
    // With limits 1 to 25 and a step of 10, 15 is 14 above the minimum and goes to 5, while 8 is
    // only 7 above it and stops at 1. The subtraction relies on valor_actual having raised the
    // value to the minimum at least.
    muestra_valor(datos_panel,
                  actual - datos_panel->valor_minimo >= salto ? actual - salto : datos_panel->valor_minimo);
}

void va_al_siguiente(Evento_t*, pnlrango_t* datos_panel, uint32_t salto)
{
    const uint32_t actual = valor_actual(datos_panel);
    // With the same limits and step, 12 goes to 22 and 20 stops at 25. Comparing the room left,
    // rather than the sum, keeps the test right near the top of the 32-bit range, where the sum
    // would wrap.
    muestra_valor(datos_panel,
                  datos_panel->valor_maximo - actual >= salto ? actual + salto : datos_panel->valor_maximo);
}

/// The value typed. One outside the limits, or anything but a number
/// written plainly, is left for OK to refuse.
void sigue_valor_tecleado(Evento_t*, pnlrango_t* datos_panel)
{
    const uint32_t valor = editulon_getNumero(datos_panel->editulon);
    const WCHAR* texto = comp_getTexto_u(editulon_getComp(datos_panel->editulon));
    // The number is written out again and compared with the text: "007" reads as 7 but differs
    // from "7", so it is not acted on and the edit is not rewritten under the user's hands.
    const std::string cifras = std::to_string(valor);
    const bool escrito_asi =
        texto != nullptr && std::u16string_view(texto) == std::u16string(cifras.begin(), cifras.end());
    // Half-typed numbers are normal here: with limits 10 to 50, the "2" of "25" is passed over and
    // "25" moves the navigator. Without the limits in this test, that first digit would trip the
    // check in muestra_valor.
    if (escrito_asi && valor >= datos_panel->valor_minimo && valor <= datos_panel->valor_maximo)
        muestra_valor(datos_panel, valor);
}

// What sets one button apart from the next. The receiver is not part of it, since it binds the
// state of a particular navigator and exists only once that is created.
struct Boton
{
    const char* nombre;
    vk_func_icono_t icono;
    const char* nombre_icono;
};
constexpr Boton primero{"primero", pnlrango_icono_recurso_pri, "pri"};
constexpr Boton anterior{"anterior", pnlrango_icono_recurso_ant, "ant"};
constexpr Boton siguiente{"siguiente", pnlrango_icono_recurso_sig, "sig"};
constexpr Boton ultimo{"ultimo", pnlrango_icono_recurso_ult, "ult"};

ArbolMenu_t* crea_opcion(const Boton& boton, ReceptorAccion_t* receptor)
{
    return arbmenu_creaOpcionConVisibilidad_u(
        boton.nombre, u"", receptor, 0, 0, imagen_nousar_carga_recurso(boton.icono, 0, vk_modulo, boton.nombre_icono),
        nullptr, FALSO, 0, 0);
}

void anade_boton(Panel_t* caja, ArbolMenu_t* opcion)
{
    panel_anadePanel(
        caja, toolbar_panel_arbmenu_aspecto_ribbon(opcion, vk_tamano_ribbon::mediano, vk_estilo_ribbon::plano, 1, 0));
}

} // namespace

Panel_t* pnlrango_crea_panel_de_rango_y_dame_editulon(uint32_t* valor, uint32_t valor_minimo, uint32_t valor_maximo,
                                                      uint32_t salto, qzbool ocultar_si_unico, const WCHAR* titulo,
                                                      ReceptorAccion_t* receptor, EditULong_t** editulon,
                                                      pnlrango_t** datos_panel)
{
    // The receiver is taken over even on failure: the comma expression destroys it and then yields
    // the null result, so the caller must not release it again.
    REQUIRE_NOT_NULL_OR(editulon, (rcp_destruye(&receptor), nullptr));
    REQUIRE_NOT_NULL_OR(valor, (rcp_destruye(&receptor), nullptr));
    auto* datos = vk::make<pnlrango_t>();
    datos->valor_minimo = valor_minimo;
    datos->valor_maximo = valor_maximo;
    datos->ocultar_si_unico = ocultar_si_unico;

    datos->editulon = nousar_editulon_crea_u("valor", valor, valor_minimo, valor_maximo, 1, VK_SIN_UNIDAD, titulo, 1);
    Componente_t* edit = editulon_getComp(datos->editulon);
    edittext_setMinColumnas(edittext_getEditNumerico(edit), columnas_valor);
    vk::on_action<sigue_valor_tecleado>(edit, datos);
    if (receptor != nullptr)
        comp_anadeReceptorAccion(edit, receptor);
    Panel_t* edit_pegado = pnpanel_encapsula_pegado(edit);

    // The step is bound by value here, so later changes of the limits leave it as it was.
    datos->opcion_primero = crea_opcion(primero, vk::action_receiver<va_al_primero>(datos));
    datos->opcion_anterior = crea_opcion(anterior, vk::action_receiver<va_al_anterior>(datos, salto));
    datos->opcion_siguiente = crea_opcion(siguiente, vk::action_receiver<va_al_siguiente>(datos, salto));
    datos->opcion_ultimo = crea_opcion(ultimo, vk::action_receiver<va_al_ultimo>(datos));

    datos->texto_posicion = sttext_creaEx_u(u"", vk_justifica::centro, ancho_posicion);
    comp_setColorFondo(datos->texto_posicion, pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::dialogo));
    Panel_t* texto_pegado = pnpanel_encapsula_pegado(datos->texto_posicion);
    comp_setTipoBorde(panel_getComp(texto_pegado), vk_tipo_borde::grupo);
    // The frame is as tall as the buttons; the position sits in its middle.
    panel_alinearPegado(texto_pegado, vk_alinea::centro_vertical);

    *editulon = datos->editulon;
    // Optional: only a caller that will change the value or the limits later needs the state.
    if (datos_panel != nullptr)
        *datos_panel = datos;

    // The order of adding is the order on screen, with the edit between previous and next.
    Panel_t* botones = panel_creaConDisposicion("encap", dispcaja_creaCajaHorizontal());
    anade_boton(botones, datos->opcion_primero);
    anade_boton(botones, datos->opcion_anterior);
    panel_anadePanel(botones, edit_pegado);
    anade_boton(botones, datos->opcion_siguiente);
    anade_boton(botones, datos->opcion_ultimo);
    panel_alinearPegado(botones, vk_alinea::centro_vertical);
    panel_alinear(botones, vk_alinea::expandido_horizontal);

    Panel_t* exterior = panel_creaConDisposicion("encap", dispcaja_creaCajaHorizontal());
    panel_anadePanel(exterior, botones);
    panel_anadePanel(exterior, texto_pegado);
    panel_alinear(exterior, vk_alinea::izquierda);
    panel_alinearPegado(exterior, vk_alinea::expandido_vertical);
    pnpanel_set_margen_entre_celdas(exterior);
    // Must be set before aplica_visibilidad runs, which works on this field.
    datos->panel = exterior;

    // The caller's value is shown once the buttons exist.
    muestra_valor(datos, *valor);
    aplica_visibilidad(datos);
    // From here the state goes with the outer panel and must not be released separately.
    vk::tie(panel_getComp(exterior), datos);
    return exterior;
}

// Moves the limits around the value now in the edit, which must already fit them: with 15 shown,
// going from 1..20 to 1..10 trips the check on the upper limit. A caller that narrows the range
// has to move the value first.
void pnlrango_actualiza_limites(pnlrango_t* datos_panel, uint32_t valor_minimo, uint32_t valor_maximo)
{
    REQUIRE_NOT_NULL(datos_panel);
    if (valor_minimo == datos_panel->valor_minimo && valor_maximo == datos_panel->valor_maximo)
        return;
    // Stored before muestra_valor is called, because it checks the value and sets the buttons
    // against these fields.
    datos_panel->valor_minimo = valor_minimo;
    datos_panel->valor_maximo = valor_maximo;
    const uint32_t valor = editulon_getNumero(datos_panel->editulon);
    REQUIRE(valor <= valor_maximo);
    REQUIRE(valor >= valor_minimo);
    editulon_setRangoYValor(datos_panel->editulon, valor_minimo, valor_maximo, valor);
    muestra_valor(datos_panel, valor);
    aplica_visibilidad(datos_panel);
}

void pnlrango_actualiza_valor(pnlrango_t* datos_panel, uint32_t valor)
{
    REQUIRE_NOT_NULL(datos_panel);
    // A value outside the limits is ignored quietly here, whereas muestra_valor would report it as
    // a failed check.
    if (valor < datos_panel->valor_minimo || valor > datos_panel->valor_maximo)
        return;
    // Setting the number first, without notice, means muestra_valor finds it unchanged, so an
    // update made by the program does not run the action receivers.
    editulon_setNumero(datos_panel->editulon, valor);
    muestra_valor(datos_panel, valor);
    aplica_visibilidad(datos_panel);
}
