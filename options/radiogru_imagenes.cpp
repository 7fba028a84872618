// Option groups shown as pictures: a grid of picture buttons that behave as
// radios, the one button that shows the chosen picture and opens the set in
// a dialog, and the picture of the selected option beside the radios.
#include "options/radiogru_interno.h"

#include "images/imagbot_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/imagsel.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/rellamo.h"

using namespace vk::radiogru;

VK_MODULO("radiogru (VORMIKA.DLL)")

namespace {

// Handles a press on a picture button. The press rebuilds the old and new buttons through
// radiogru_cambia_boton_pulsado and moves the hidden radio with them; the bound selection variable
// is left alone until the accept event copies the index.
void radiogru_pulsa_boton_imagen(Evento_t* evento, radiogru_t* grupo, uint32_t indice)
{
    // The pressed button is replaced by the move; its dialog is asked first.
    Dialogo_t* dialogo = dialogo_getDialogoAccion(evento);
    // Pressing the button that is already pressed changes nothing here, yet the callback below
    // still runs, so a receiver can't take a call as proof of a new choice.
    radiogru_cambia_boton_pulsado(grupo, indice);
    if (grupo->callback_receptor_boton != nullptr)
        callback_nousar_lanza_void_dato(grupo->callback_receptor_boton, dialogo);
}

// Runs on the accept event that crea_radio_imagen hooks up. ind_seleccion is dereferenced without
// a test, so a control must have it set before it can be accepted.
void radiogru_copia_indice_actual(Evento_t*, radiogru_t* grupo)
{
    if (grupo->radiogrp != nullptr)
        *grupo->radiogrp->ind_seleccion = grupo->radiogrp->indice_actual;
}

/// The tooltip of a picture button: what the caption does not already say.
radiogru_texto tooltip_boton(const radiogru_t* grupo, const i_boton_t* b)
{
    // With a caption on the button the tooltip comes first and the text is the fallback. Without
    // one, text "Red" and tooltip "Warm colour" join as "Red", a blank line and "Warm colour"; if
    // the comparison finds them equal, the tooltip stands alone.
    const bool texto = hay_texto(b->texto), tooltip = hay_texto(b->tooltip);
    if (grupo->con_texto_en_boton_imagen)
        return b->tooltip ? b->tooltip : (texto ? b->texto : std::nullopt);
    if (texto && tooltip && widestr_nousar_cadenas_iguales_may_o_min(ptr(b->texto), ptr(b->tooltip)) != CIERTO)
        return copia(vk::formatted(u"%s\n\n%s", ptr(b->texto), ptr(b->tooltip)));
    // A tooltip that is present but empty is returned as it is, so the option's text does not take
    // its place.
    if (b->tooltip)
        return b->tooltip;
    return texto ? b->texto : std::nullopt;
}

// Changes a button's look by building a new one and swapping it into the option's dynamic panel.
// The same index serves grupo->botones and botones_radiogrp, so both must keep the same order.
void pon_en_dinamico(radiogru_t* grupo, uint32_t indice, bool pulsado)
{
    radiogru_radiogrp_t* control = grupo->radiogrp;
    // ninguno, or an option whose button has not been added to the control, ends here before
    // either list is indexed.
    if (indice >= control->botones_radiogrp.size())
        return;
    Panel_t* boton = radiogru_crea_boton_imagen(grupo, indice, pulsado);
    if (boton != nullptr)
        panel_cambia_panel_dinamico(control->botones_radiogrp[indice].panel_dinamico, boton);
}

// Lets the user pick from a dialog and sends an accepted pick through radiogru_pon_seleccion with
// notification on, so the change follows the same road as one made by code.
void radiogru_lanza_seleccion_imagen(radiogru_t* grupo, Dialogo_t* padre)
{
    // Each option adds one entry, even without a picture, so the index picked in the dialog is
    // directly the option's index.
    ArrPuntero imagenes = arr_CreaPunteroConTipo(0);
    for (const i_boton_t* b : grupo->botones)
        imagsel_append_imagen_u(imagenes, ptr(b->texto), imagen_copia_opcional(b->imagen));
    const auto n = static_cast<uint32_t>(grupo->botones.size());
    // Both 0 and ninguno mean that no column count was set: 5 options then give 5 columns, while a
    // setting of 3 stays 3.
    const uint32_t columnas = grupo->columnas_dialogo_imagen == 0 || grupo->columnas_dialogo_imagen == ninguno
                                  ? n
                                  : grupo->columnas_dialogo_imagen;
    // The panel gets the address of this local, which starts at the current selection, or ninguno.
    // It is read again after the dialog has answered, so the dialog must finish before this
    // function returns.
    uint32_t eleccion = indice_control(grupo);
    Panel_t* contenido = imagsel_panel(&imagenes, imagsel_modo::en_linea, columnas,
                                       grupo->con_margen_extra_boton_imagen ? CIERTO : FALSO, FALSO, &eleccion);
    // The user may leave the set with Cancel: only an accepted pick selects.
    if (dlgokcan_lanzaDialogoAceptado_u("seleccion_imagen", padre, ptr(grupo->titulo_dialogo_imagen), contenido,
                                        FALSO) == vk_respuesta_aceptar &&
        eleccion != ninguno)
        radiogru_pon_seleccion(grupo, eleccion, true);
}

void radiogru_abre_desde_raton(Evento_t* evento, radiogru_t* grupo)
{
    radiogru_lanza_seleccion_imagen(grupo, dialogo_getDialogoRaton(evento));
}

void radiogru_abre_desde_accion(Evento_t* evento, radiogru_t* grupo)
{
    radiogru_lanza_seleccion_imagen(grupo, dialogo_getDialogoAccion(evento));
}

/// A group that starts with nothing chosen asks for a picture as soon as
/// its dialog shows it, once. The toolkit tells only a dialog's root panel
/// that the dialog opened, so the first showing stands for it.
void radiogru_abre_al_abrir_dialogo(Evento_t* evento, radiogru_t* grupo)
{
    Dialogo_t* dialogo = panel_getDialogoPadre(panel_getPanel(evtcomp_getComponente(evento)));
    // Without a parent dialog the request is not marked as made, so a later showing can still open
    // it.
    if (grupo->seleccion_imagen_pedida || dialogo == nullptr)
        return;
    // Marked before opening, so that another shown event arriving while the dialog is up returns
    // above instead of opening a second one.
    grupo->seleccion_imagen_pedida = true;
    radiogru_lanza_seleccion_imagen(grupo, dialogo);
}

// One option without a picture, or with a picture of another type, is enough to rule out the
// toolbar form.
bool solo_iconos(const radiogru_t* grupo)
{
    for (const i_boton_t* b : grupo->botones)
        if (b->imagen == nullptr || imagen_get_tipo(b->imagen) != vk_tipo_imagen::ico)
            return false;
    // The loop rejects nothing in an empty group, which must not count as all icons.
    return !grupo->botones.empty();
}

// Builds one layer per option in the order of grupo->botones, because actualiza_imagenes shows a
// layer by the option's index.
Panel_t* radiogru_panel_imagenes(radiogru_t* grupo, uint32_t presentacion)
{
    Panel_t* panel = panel_creaConDisposicion("imagenes", dispcapa_creaDisposicionEnCapas());
    for (const i_boton_t* b : grupo->botones) {
        // The empty panel keeps the numbering: if option 1 of 0, 1, 2 has no picture, option 2
        // must still be layer 2.
        if (b->imagen == nullptr) {
            panel_anadePanel(panel, panel_crea("Sin_Imagen"));
            continue;
        }
        Componente_t* area = areaimg_crea("imagen", imagen_copia(b->imagen));
        comp_setToolTip_u(area, b->tooltip ? ptr(b->tooltip) : ptr(b->texto));
        Panel_t* envoltorio = pnpanel_encapsula_comp_alineado(area, pnpanel_alineacion::arriba_izquierda);
        // The parameter has the same name as the namespace. It compiles because a name before ::
        // is looked up without regard to variables.
        if (presentacion == presentacion::boton_seleccion_imagen) {
            comp_setColorFondo(panel_getComp(envoltorio), grupo->color_fondo_panel_imagen_asociada);
            if (grupo->con_borde_en_panel_imagen_asociada)
                comp_setTipoBorde(panel_getComp(envoltorio), vk_tipo_borde::hundido);
            comp_setCursorRecursivamente(panel_getComp(envoltorio), vk_cursor::mano);
        }
        panel_anadePanel(panel, envoltorio);
    }
    if (presentacion == presentacion::boton_seleccion_imagen) {
        panel_setMarco(panel, 2);
        // The receiver sits on the layered panel, not on each picture, so one registration serves
        // whichever layer is showing.
        comp_anadeReceptorRaton(panel_getComp(panel),
                                rcpraton_creaConDato(&vk::adapter<radiogru_abre_desde_raton>, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     vk::block<radiogru_abre_desde_raton>(grupo)));
    }
    // No layer is chosen here; une_panel_imagenes calls actualiza_imagenes for that once this
    // field is set.
    grupo->panel_imagenes = panel;
    return panel;
}

/// The toolbar form, when every picture is an icon file.
Panel_t* radiogru_panel_menu_imagen(radiogru_t* grupo, bool con_tamano)
{
    // The entry starts with no text or icon. actualiza_imagenes later gives it the icon and
    // tooltip of the selected option.
    ArbolMenu_t* opcion =
        arbmenu_creaOpcionConVisibilidad_u("img_selec", u"", nullptr, 0, 0, nullptr, nullptr, FALSO, 0, 0);
    arbmenu_anadeReceptorAccion(opcion, vk::action_receiver<radiogru_abre_desde_accion>(grupo));
    ArbolMenu_t* menu = arbmenu_creaMenu_u("img_selec_menu", u"");
    arbmenu_anade(menu, opcion);
    grupo->opcion_menu_imagen = opcion;
    Componente_t* barra = toolbar_creaBarraBotonesConTamanyoIconosConArbolMenu(
        menu, 0, 0, CIERTO, con_tamano ? CIERTO : FALSO, ninguno, 0, 0);
    // The bar receives the menu together with the function that destroys it. The entry kept in
    // opcion_menu_imagen hangs from that menu and must not be used once the menu is gone.
    comp_destruyeDato(barra, "struct ArbolMenu_t *", menu,
                      [](void** m) { arbmenu_destruye(reinterpret_cast<ArbolMenu_t**>(m)); });
    Panel_t* panel = panel_crea("img_selec_barra");
    panel_anade(panel, barra);
    panel_alinearPegado(panel, vk_alinea::izquierda);
    panel_alinearPegado(panel, vk_alinea::arriba);
    return panel;
}

} // namespace

// Builds a fresh button for one option, both at first and at each change of pressed state. The
// index must be within grupo->botones, as it is not tested; a null result means no button, and the
// callers here then leave the dynamic panel as it was.
Panel_t* vk::radiogru::radiogru_crea_boton_imagen(radiogru_t* grupo, uint32_t indice, bool pulsado)
{
    const i_boton_t* b = grupo->botones[indice];
    const uint32_t aspecto = grupo->tipo_aspecto_boton_imagen;
    REQUIRE_OR(aspecto <= static_cast<uint32_t>(imagbot_aspecto::ultimo), nullptr);
    // The icon stands in for a missing picture. The button gets a copy because the option's own
    // image is needed again at the next rebuild.
    Imagen_t* imagen = imagen_copia_opcional(b->imagen != nullptr ? b->imagen : b->icono);
    const bool aspecto_texto = aspecto == static_cast<uint32_t>(imagbot_aspecto::seleccion_texto);
    const WCHAR* caption = aspecto_texto || grupo->con_texto_en_boton_imagen ? ptr(b->texto) : nullptr;
    // Kept in a local because the call below receives a pointer into its text; a temporary would
    // have to live until that call ends.
    const radiogru_texto tooltip = tooltip_boton(grupo, b);
    uint32_t color = ninguno;
    // tipo_cumple starts at 0, the same value as cumple_no, so without this flag options that
    // never had a compliance state would get the error background.
    if (b->con_tipo_cumple) {
        if (b->tipo_cumple == cumple_no)
            color = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::error);
        else if (b->tipo_cumple == cumple_si)
            color = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::correcto);
        else
            REPORT_UNHANDLED();
    }
    Panel_t* boton = vk::imagbot::imagbot_crea_boton_imagen(
        b->nombre.c_str(), imagen,
        {.texto = caption,
         .tooltip = ptr(tooltip),
         .ayuda = ptr(b->ayuda),
         .pulsado = pulsado ? CIERTO : FALSO,
         .aspecto = static_cast<int32_t>(aspecto),
         .receptor = vk::action_receiver<radiogru_pulsa_boton_imagen>(grupo, indice),
         .activo = b->activo ? CIERTO : FALSO,
         .con_color_propio = color != ninguno ? CIERTO : FALSO,
         .color_propio = color});
    if (boton == nullptr)
        return nullptr;
    // Joined buttons start from 0, captioned ones from the cell margin and the rest from the small
    // frame; the extra margin adds one more small frame. If that frame were 2, a plain button
    // would get 2, or 4 with the extra margin.
    uint16_t w = 0;
    if (!grupo->con_botones_juntos)
        w = pnpaleta_tamano(!aspecto_texto && grupo->con_texto_en_boton_imagen ? vk_tamano::margen_celdas
                                                                               : vk_tamano::marco_pequeno);
    if (grupo->con_margen_extra_boton_imagen)
        w = static_cast<uint16_t>(w + pnpaleta_tamano(vk_tamano::marco_pequeno));
    panel_setMarco(boton, w);
    // The option's own indentation is added to the left side only: an indentation of 10 with w at
    // 2 gives 12 on the left and 2 on the right.
    if (b->margen_izquierdo != 0)
        panel_setMargen(boton, static_cast<uint16_t>(b->margen_izquierdo + w), w);
    return boton;
}

// Must be called for the options in index order from 0, since it appends to botones_radiogrp and
// pon_en_dinamico later finds the holder by option index. The control, the hidden grid and the
// main panel must already exist, and comp_radio may not be null.
void vk::radiogru::crea_radio_imagen(radiogru_t* grupo, uint32_t indice, uint32_t fila, uint32_t columna,
                                     uint32_t fila_fin, uint32_t columna_fin, Componente_t** comp_radio)
{
    radiogru_radiogrp_t* control = grupo->radiogrp;
    i_boton_t* b = grupo->botones[indice];
    radiogrp_anadeRadioEnGridEx_u(control->radiogrp, grupo->contenedor_panel_radios.panel_grid_simula_radiogrp,
                                  b->nombre.c_str(), u"", fila, columna, comp_radio);
    if (!b->activo)
        comp_setActivo(*comp_radio, FALSO);
    // The dynamic panel is what occupies the cell, so a button can be replaced later without
    // touching the grid or table.
    Panel_t* dinamico = panel_crea_dinamico(b->nombre.c_str());
    control->botones_radiogrp.push_back({b, dinamico});
    // indice_actual has to be set before the buttons are made; while it is ninguno, they all start
    // released.
    Panel_t* boton = radiogru_crea_boton_imagen(grupo, indice, indice == control->indice_actual);
    if (boton != nullptr)
        panel_cambia_panel_dinamico(dinamico, boton);
    Panel_t* principal = grupo->contenedor_panel_radios.panel_principal_radios;
    // A caller's table takes the whole block up to the end row and column; a grid uses the
    // starting cell alone and ignores the end.
    if (grupo->contenedor_panel_radios.tipo_contenedor_panel_radios == contenedor_radios::tabla_usuario)
        disptabla_setEnBloque(principal, panel_getComp(dinamico), fila, columna, fila_fin, columna_fin,
                              margen_celda_tabla, FALSO);
    else
        panel_anadeEnGrid(principal, fila, columna, panel_getComp(dinamico));
    // The copy concerns the whole group, so the first option registers it once on the shared
    // panel; doing so per option would repeat the same copy.
    if (indice == 0)
        vk::on_event<radiogru_copia_indice_actual>(panel_getComp(principal), vk_evento::aceptado, grupo);
}

// Moves the pressed state. Going from 2 to 0 rebuilds button 2 released and button 0 pressed, then
// stores 0 and sets the hidden radio to 0.
void vk::radiogru::radiogru_cambia_boton_pulsado(radiogru_t* grupo, uint32_t indice)
{
    radiogru_radiogrp_t* control = grupo->radiogrp;
    REQUIRE_NOT_NULL(control);
    if (indice == control->indice_actual)
        return;
    // Nothing was pressed before (a group that starts with nothing chosen):
    // there is no button to release.
    if (control->indice_actual != ninguno)
        pon_en_dinamico(grupo, control->indice_actual, false);
    // Moving to ninguno releases the old button and presses no other.
    if (indice != ninguno)
        pon_en_dinamico(grupo, indice, true);
    // Stored before the radio is set: should that call lead back to
    // radiogru_actualiza_botones_imagen, both indices already agree and the round ends there.
    control->indice_actual = indice;
    radiogrp_setEstado(control->radiogrp, indice);
}

// Works in the other direction from a press: the hidden radio's state rules, and the buttons are
// brought into line with it after the selection changes elsewhere.
void vk::radiogru::radiogru_actualiza_botones_imagen(radiogru_t* grupo)
{
    radiogru_radiogrp_t* control = grupo->radiogrp;
    if (control == nullptr || control->tipo_presentacion != presentacion::botones_imagen)
        return;
    const uint32_t actual = radiogrp_getEstado(control->radiogrp);
    if (actual != control->indice_actual)
        radiogru_cambia_boton_pulsado(grupo, actual);
}

void vk::radiogru::actualiza_imagenes(radiogru_t* grupo)
{
    // The layered panel receives the index even when it is ninguno, whereas the toolbar entry
    // needs a real option and otherwise keeps its last icon and tooltip.
    const uint32_t s = indice_control(grupo);
    if (grupo->panel_imagenes != nullptr)
        dispcapa_muestraCapa(grupo->panel_imagenes, s);
    if (grupo->opcion_menu_imagen != nullptr && s != ninguno && s < grupo->botones.size()) {
        const i_boton_t* b = grupo->botones[s];
        arbmenu_setIcono(grupo->opcion_menu_imagen, imagen_copia_opcional(b->imagen));
        arbmenu_setToolTip_u(grupo->opcion_menu_imagen, b->tooltip ? ptr(b->tooltip) : ptr(b->texto));
    }
}

Panel_t* vk::radiogru::une_panel_imagenes(radiogru_t* grupo, uint32_t presentacion, Panel_t* panel_radios,
                                          bool hay_contenedor, bool con_tamano_iconos)
{
    // A group whose radios live in the simulated grid already has picture buttons, so it is
    // reported and its radios panel comes back unchanged.
    REQUIRE_TEXT_OR(grupo->contenedor_panel_radios.panel_grid_simula_radiogrp == nullptr,
                    "radio_grupo->contenedor_panel_radios.panel_grid_simula_radiogrp == NULL", panel_radios);
    const bool barra = presentacion == presentacion::boton_seleccion_imagen && solo_iconos(grupo);
    Panel_t* imagenes =
        barra ? radiogru_panel_menu_imagen(grupo, con_tamano_iconos) : radiogru_panel_imagenes(grupo, presentacion);
    // The radios are hidden but stay in the result, because they remain the control that holds the
    // selection while the picture or toolbar stands in for them.
    if (presentacion == presentacion::boton_seleccion_imagen) {
        panel_set_visible_and_resize(panel_radios, FALSO);
        // Nothing chosen shows in two ways: the edited index maps to no value, or the bound number
        // itself holds ninguno. Either one arms the dialog that opens at the first showing.
        if (valor_de_indice(grupo, grupo->indice_boton_seleccionado_en_edicion) == ninguno ||
            (grupo->dato.tipo_dato == tipo_dato::ulong && grupo->dato.item_valor_ulong != nullptr &&
             *grupo->dato.item_valor_ulong == ninguno))
            vk::on_event<radiogru_abre_al_abrir_dialogo>(panel_getComp(imagenes), vk_evento::mostrado, grupo);
    }
    // The gap between radios and pictures, applied only when there is a container; a cell margin
    // of 6 becomes 12 with the double setting.
    uint16_t m = pnpaleta_tamano(vk_tamano::margen_celdas);
    if (grupo->con_margen_doble_panel_imagen_asociada)
        m = static_cast<uint16_t>(2 * m);
    Panel_t* resultado = nullptr;
    switch (grupo->alineacion_panel_imagen_asociada) {
    // The alignment names the side of the pictures, so here the radios go east and the gap is on
    // the pictures' right; the next case mirrors both.
    case radiogru_imagen_asociada::izquierda:
        resultado = panel_creaConDisposicion("botones_e_imagenes", dispborde_creaDisposicionEnBordes());
        panel_setEnBorde(resultado, panel_radios, vk_borde::este);
        panel_setEnBorde(resultado, imagenes, vk_borde::centro);
        if (hay_contenedor)
            panel_setMargen(imagenes, 0, m);
        break;
    case radiogru_imagen_asociada::derecha:
        resultado = panel_creaConDisposicion("botones_e_imagenes", dispborde_creaDisposicionEnBordes());
        panel_setEnBorde(resultado, panel_radios, vk_borde::oeste);
        panel_setEnBorde(resultado, imagenes, vk_borde::centro);
        if (hay_contenedor)
            panel_setMargen(imagenes, m, 0);
        break;
    case radiogru_imagen_asociada::debajo: {
        resultado = panel_creaConDisposicion("botones_e_imagenes", dispborde_creaDisposicionEnBordes());
        panel_setEnBorde(resultado, panel_radios, vk_borde::norte);
        // The toolbar form goes without the separating line that divides the radios from a picture
        // panel.
        Panel_t* centro =
            pnpanel_crea_en_vertical_2("lin_y_img", barra ? nullptr : pnpanel_linea_horizontal_simple_con_margen(),
                                       imagenes, pnpanel_alineacion::arriba_ancho_pegado);
        if (hay_contenedor)
            panel_setMargenVertical(centro, m, 0);
        panel_setEnBorde(resultado, centro, vk_borde::centro);
        break;
    }
    default: REPORT_UNHANDLED(); return panel_radios;
    }
    // Must follow the building of the pictures, which sets panel_imagenes or opcion_menu_imagen;
    // this first call makes the initial selection visible.
    actualiza_imagenes(grupo);
    return resultado;
}
