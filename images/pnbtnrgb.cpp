// The colour button: a swatch bound to the caller's colour, chosen in the
// toolkit's colour panel or the system's colour dialog, with forms that
// return to a default colour.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"

#include "vormika/pnbtnrgb.h"
#include "vormika/pnpanel.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarplan.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/color.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/toolbar.h"

// Builds colour buttons around a control record that keeps a working colour apart from the
// caller's variable. A press changes only the working colour and repaints the swatch; the caller's
// variable is written when the component gets its accepted event, or by graba in the form with a
// program value. crea_boton does the common work for the public forms, which differ in size, look,
// chooser and wrapping. The control is tied to its component, so a control handed out to the
// caller is valid only while that component lives.
VK_MODULO("pnbtnrgb (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnbtnrgb_color, "pnbtnrgb.msg", 4, 183364, {.es = u"Color", .en = u"Colour"})

} // namespace

struct pnbtnrgb_control_t
{
    // The caller's variable: read when the button is made and written on acceptance, so it must
    // outlive the component.
    uint32_t* color_rgb = nullptr;
    // The working colour, which the swatch shows and the choosers change.
    uint32_t color = 0;
    /// The button, or the toolbar that holds it.
    Componente_t* componente = nullptr;
    uint32_t ancho = 0;
    uint32_t alto = 0;
    /// The button that shows the swatch (the toolbar's button in a toolbar).
    Componente_t* boton = nullptr;
};
VK_TYPE_TAG(pnbtnrgb_control_t);

namespace {

/// The program-value form's record.
struct i_datos_panel_pnbtnrgb_t
{
    pnbtnrgb_control_t* control = nullptr;
    // Second destination of graba, next to the control's own color_rgb.
    uint32_t* color_rgb_programa = nullptr;
    uint32_t color_defecto = 0;
};

/// One colour in a box of its own, for the toolkit's panel with default value.
struct i_dato_opciones_t
{
    uint32_t color = 0;
};

} // namespace
VK_TYPE_TAG(i_datos_panel_pnbtnrgb_t);
VK_TYPE_TAG(i_dato_opciones_t);

namespace {

constexpr uint32_t lado_defecto = 16;
constexpr uint16_t separacion = 1;
/// Looks of the swatch button: the usual face, or a thin border.
constexpr uint32_t aspecto_normal = vk_relieve_boton::realzado;
constexpr uint32_t aspecto_borde_fino = vk_relieve_boton::borde_fino;

enum class Eleccion : uint16_t { panel_colores = 0, dialogo_sistema = 1 };

// The defaults give the plain form: a 16 by 16 swatch outside a toolbar, with the usual face and
// the toolkit's colour panel. aspecto has no effect when en_toolbar is CIERTO.
struct OpcionesBoton
{
    uint32_t ancho = lado_defecto;
    uint32_t alto = lado_defecto;
    qzbool en_toolbar = FALSO;
    uint32_t aspecto = aspecto_normal;
    Eleccion eleccion = Eleccion::panel_colores;
};

// The swatch has nothing to draw beyond its background, so muestra passes this function with a
// null item.
void no_dibuja(qzarplan_t*, void* item_nulo)
{
    REQUIRE_NULL(item_nulo);
}

Imagen_t* muestra(uint32_t color, uint32_t ancho, uint32_t alto)
{
    REQUIRE_TEXT_OR(ancho > 0, "ancho > 0.", nullptr);
    REQUIRE_TEXT_OR(alto > 0, "alto > 0.", nullptr);
    // The drawn extent runs from 0 to the size minus 1, so 16 gives 0 to 15. The checks above keep
    // a size of 0 from turning into -1.
    return imagdib_nousar_creaImagenDeDibujoConColorDeFondo(&no_dibuja, 0.0, 0.0, ancho - 1.0, alto - 1.0, nullptr,
                                                            ancho, alto, color, 0.0);
}

void repinta(pnbtnrgb_control_t* control, Componente_t* boton)
{
    // A new image is made each time from the size kept in the control, so the swatch keeps its
    // size when its colour changes.
    comp_setIcono(boton, muestra(control->color, control->ancho, control->alto));
}

void pulsa(Evento_t* evento, pnbtnrgb_control_t* control, uint16_t, Eleccion eleccion)
{
    REQUIRE_NOT_NULL(control);
    Dialogo_t* padre = dialogo_getDialogoAccion(evento);
    if (eleccion == Eleccion::panel_colores) {
        // The panel writes the record's colour only when its dialog is accepted.
        dlgokcan_lanzaDialogo_u("color", padre, nousar_msglocal_original_u(msg_pnbtnrgb_color),
                                pnlrgb_seleccionaColorRGB(&control->color), FALSO);
    } else {
        // The system dialog works on a copy, so a refusal leaves the working colour as it was and
        // skips the repaint.
        uint32_t copia = control->color;
        if (pnlrgb_lanzaPanelSeleccionaColorRGB_Win(padre, &copia) != CIERTO)
            return;
        control->color = copia;
    }
    repinta(control, evtaccion_getComponente(evento));
}

void escribe(Evento_t*, pnbtnrgb_control_t* control)
{
    REQUIRE_NOT_NULL(control);
    *control->color_rgb = control->color;
}

// Returns null for a null color_rgb or a size of 0, in both cases before a control exists, so
// there is no record to undo.
pnbtnrgb_control_t* crea_boton(uint32_t* color_rgb, const OpcionesBoton& o)
{
    REQUIRE_NOT_NULL_OR(color_rgb, nullptr);
    Imagen_t* imagen = muestra(*color_rgb, o.ancho, o.alto);
    if (imagen == nullptr)
        return nullptr;
    auto* control = vk::make<pnbtnrgb_control_t>();
    *control = {color_rgb, *color_rgb, nullptr, o.ancho, o.alto, nullptr};
    ReceptorAccion_t* receptor = vk::action_receiver<pulsa>(control, uint16_t{0}, o.eleccion);
    if (o.en_toolbar != CIERTO) {
        control->boton = boton_creaConAspecto_u("seleccion_color", u"", imagen, 0, o.aspecto, CIERTO, FALSO,
                                                vk_estado_boton::normal, vk_texto_boton::debajo, 0, 0, receptor);
        comp_setTipoBorde(control->boton, vk_tipo_borde::grupo);
        comp_setCursor(control->boton, vk_cursor::mano);
        control->componente = control->boton;
    } else {
        // In a toolbar componente and boton differ: the toolbar is what gets placed, receives the
        // accepted event and owns the control, while the icon is changed on the button inside it.
        control->componente = toolbar_creaEx("seleccion_color", FALSO, CIERTO, 0);
        control->boton = tbboton_creaEx_u("boton_color", imagen, u"", nullptr, receptor, 0);
        toolbar_anadeBoton(control->componente, control->boton);
    }
    vk::on_event<escribe>(control->componente, vk_evento::aceptado, control);
    // The receptors for the press and the accepted event both use the control, so it has to live
    // as long as the component.
    vk::tie(control->componente, control);
    return control;
}

// A null control was reported where it was made.
Panel_t* envuelve(pnbtnrgb_control_t* control, pnbtnrgb_control_t** control_out)
{
    // control_out is left untouched on this path, so only the returned null tells the caller.
    if (control == nullptr)
        return nullptr;
    Panel_t* btn = panel_creaConDisposicion("rgb_btn", dispcaja_creaCajaHorizontal());
    panel_anade(btn, control->componente);
    Panel_t* cap = panel_creaConDisposicion("rgb_cap", dispcaja_creaCajaHorizontal());
    panel_anadePanel(cap, btn);
    for (Panel_t* p : {btn, cap}) {
        panel_setSeparacionFila(p, 0, separacion, separacion);
        panel_setSeparacionColumna(p, 0, separacion, separacion);
    }
    if (control_out != nullptr)
        *control_out = control;
    return cap;
}

// The toolkit's panel with default value.

void muestra_caja(i_dato_opciones_t* caja, pnbtnrgb_control_t* control)
{
    REQUIRE_NOT_NULL(control);
    REQUIRE_NOT_NULL(caja);
    // Runs the opposite way to actualiza_caja: here the box's colour goes into the control and
    // onto the swatch.
    control->color = caja->color;
    repinta(control, control->boton);
}

void poner_defecto(void* dato_opciones, void* dato_opciones_defecto)
{
    REQUIRE_NOT_NULL(dato_opciones);
    REQUIRE_NOT_NULL(dato_opciones_defecto);
    static_cast<i_dato_opciones_t*>(dato_opciones)->color =
        static_cast<i_dato_opciones_t*>(dato_opciones_defecto)->color;
}

void copia_a_programa(void* dato_opciones_poner, void* dato_opciones_programa)
{
    REQUIRE_NOT_NULL(dato_opciones_poner);
    REQUIRE_NOT_NULL(dato_opciones_programa);
    static_cast<i_dato_opciones_t*>(dato_opciones_programa)->color =
        static_cast<i_dato_opciones_t*>(dato_opciones_poner)->color;
}

qzbool iguales(void* dato_opciones, void* dato_opciones_programa)
{
    REQUIRE_NOT_NULL_OR(dato_opciones, FALSO);
    REQUIRE_NOT_NULL_OR(dato_opciones_programa, FALSO);
    return static_cast<i_dato_opciones_t*>(dato_opciones)->color ==
                   static_cast<i_dato_opciones_t*>(dato_opciones_programa)->color
               ? CIERTO
               : FALSO;
}

// The accepted colour also goes into the box the panel compares.
void actualiza_caja(Evento_t*, i_dato_opciones_t* caja, pnbtnrgb_control_t* control)
{
    REQUIRE_NOT_NULL(caja);
    REQUIRE_NOT_NULL(control);
    caja->color = control->color;
}

// The component's options functions.

void volver_defecto(void* dato)
{
    auto* datos_panel = static_cast<i_datos_panel_pnbtnrgb_t*>(dato);
    REQUIRE_NOT_NULL(datos_panel);
    // Only the working colour changes here; the caller's variables wait for graba or the accepted
    // event.
    datos_panel->control->color = datos_panel->color_defecto;
    repinta(datos_panel->control, datos_panel->control->boton);
}

void graba(void* dato)
{
    auto* datos_panel = static_cast<i_datos_panel_pnbtnrgb_t*>(dato);
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_NOT_NULL(datos_panel->color_rgb_programa);
    *datos_panel->control->color_rgb = datos_panel->control->color;
    *datos_panel->color_rgb_programa = datos_panel->control->color;
}

} // namespace

Panel_t* pnbtnrgb_panel_boton_color_rgb(uint32_t* color_rgb, pnbtnrgb_control_t** control)
{
    return envuelve(crea_boton(color_rgb, {}), control);
}

Panel_t* pnbtnrgb_panel_boton_color_rgb_ex(uint32_t* color_rgb, uint32_t ancho, uint32_t alto, qzbool en_toolbar,
                                           pnbtnrgb_control_t** control)
{
    return envuelve(crea_boton(color_rgb, {.ancho = ancho, .alto = alto, .en_toolbar = en_toolbar}), control);
}

Panel_t* pnbtnrgb_panel_boton_color_rgb_win(uint32_t* color_rgb, uint32_t ancho, uint32_t alto, qzbool en_toolbar)
{
    return envuelve(
        crea_boton(color_rgb,
                   {.ancho = ancho, .alto = alto, .en_toolbar = en_toolbar, .eleccion = Eleccion::dialogo_sistema}),
        nullptr);
}

Panel_t* pnbtnrgb_panel_boton_color_rgb_con_tipo_bode_fino(uint32_t* color_rgb, uint32_t ancho, uint32_t alto)
{
    return envuelve(crea_boton(color_rgb, {.ancho = ancho, .alto = alto, .aspecto = aspecto_borde_fino}), nullptr);
}

Panel_t* pnbtnrgb_panel_boton_color_rgb_conValorDefecto(uint32_t* color_rgb, uint32_t color_defecto,
                                                        pnbtnrgb_control_t** control_out)
{
    pnbtnrgb_control_t* control = crea_boton(color_rgb, {});
    if (control == nullptr)
        return nullptr;
    Panel_t* pegado = pnpanel_encapsula_pegado(control->componente);
    auto* actual = vk::make<i_dato_opciones_t>();
    auto* defecto = vk::make<i_dato_opciones_t>();
    auto* programa = vk::make<i_dato_opciones_t>();
    // The program value starts as color_defecto, and copia_a_programa writes only into that box,
    // not into a variable of the caller. With 5 in *color_rgb and a default of 9, actual holds 5
    // and the other two hold 9, so iguales finds actual and programa different until one of them
    // changes.
    actual->color = *color_rgb;
    defecto->color = color_defecto;
    programa->color = color_defecto;
    // muestra_caja is bound with null in the place of its box and the control as its second
    // argument.
    Panel_t* panel = panel_nousar_creaConDisposicionConValorDefecto(
        "rgbConValorDefecto", actual, defecto, programa, &poner_defecto, vk::callback<muestra_caja>(nullptr, control),
        &copia_a_programa, &iguales, dispcaja_creaCajaVertical());
    panel_anadePanel(panel, pegado);
    panel_setSeparacionFila(panel, 0, 0, 0);
    panel_setSeparacionColumna(panel, 0, 0, 0);
    // escribe is already attached to the same event; both read control->color, so their order does
    // not matter.
    vk::on_event<actualiza_caja>(control->componente, vk_evento::aceptado, actual, control);
    // The boxes belong to the panel, whose functions go on using them after this call returns.
    for (i_dato_opciones_t* caja : {actual, defecto, programa})
        vk::tie(panel_getComp(panel), caja);
    if (control_out != nullptr)
        *control_out = control;
    return panel;
}

Panel_t* pnbtnrgb_panel_boton_color_rgb_conValorDefectoyPrograma(uint32_t* color_rgb_obra, uint32_t* color_rgb_programa,
                                                                 uint32_t color_defecto,
                                                                 pnbtnrgb_control_t** control_out)
{
    REQUIRE_NOT_NULL_OR(color_rgb_obra, nullptr);
    REQUIRE_NOT_NULL_OR(color_rgb_programa, nullptr);
    pnbtnrgb_control_t* control = crea_boton(color_rgb_obra, {});
    if (control == nullptr)
        return nullptr;
    Panel_t* pegado = pnpanel_encapsula_pegado(control->componente);
    // With 10 in color_rgb_obra, 20 in color_rgb_programa and a default of 30, the button opens
    // showing 10. volver_defecto shows 30 and leaves both variables alone; graba then writes 30 to
    // both, while acceptance without graba writes it to color_rgb_obra only.
    auto* datos_panel = vk::make<i_datos_panel_pnbtnrgb_t>();
    *datos_panel = {control, color_rgb_programa, color_defecto};
    // Tied to the panel because volver_defecto and graba receive this record long after the
    // function has returned.
    vk::tie(panel_getComp(pegado), datos_panel);
    comp_nousar_setFuncionesDialogoOpcionesEx(control->boton, &volver_defecto, &graba, datos_panel);
    if (control_out != nullptr)
        *control_out = control;
    return pegado;
}

uint32_t pnbtnrgb_get_color_rgb(pnbtnrgb_control_t* control)
{
    // A null control gives 0, which a real colour may also be.
    REQUIRE_NOT_NULL_OR(control, 0);
    return control->color;
}

void pnbtnrgb_set_color_rgb(pnbtnrgb_control_t* control, uint32_t color_rgb)
{
    // Changes the working colour; escribe carries it to the caller's variable on acceptance.
    REQUIRE_NOT_NULL(control);
    control->color = color_rgb;
}

Componente_t* pnbtnrgb_get_componente(pnbtnrgb_control_t* control)
{
    REQUIRE_NOT_NULL_OR(control, nullptr);
    return control->componente;
}
