// The file panel: the directory tree and the file list split by a divider
// the toolkit remembers, optionally with a path row above the tree (the
// current path, the recent directories and a button that adds the path to
// the quick-access list) and an empty panel under the list for the caller.
#include "files/pnlfich_lista_interno.h"
#include "files/pnlfich_recursos.h"
#include "files/pnlfichaux_interno.h"
#include "files/rutas.h"
#include "resources/messages.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/qzardgen.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit/arbmenu.h"
#include "platform/velkit/datgraf.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/mnucontex.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/tecla.h"
#include "platform/velkit/toolbar.h"
#include "platform/velkit/tree.h"

#include <cmath>
#include <string>

// Builds a panel that joins a directory tree to a file list, and keeps the two and an optional
// path edit in step. A tree selection refreshes the list through one callback and is copied into
// the edit by a separate receiver, while a path typed or picked from the recent menu is validated,
// unfolded in the tree and then listed. The handlers share one data block, which holds the list
// control and a flag that silences the edit while the panel itself writes to it. That block has to
// exist, with its control set, before the tree is created, because the tree's callback reads it.
// The list is built first, so a failure there leaves little to undo.
VK_MODULO(vk_modulo_pnlfich)

namespace {

// In these three messages the first %s is the path and the second the name of the quick-access
// list. avisa passes the arguments in that order, so a new translation has to keep it.
VK_MESSAGE(msg_pnlfich_ruta_anadida, "pnlfich.msg", 378, 287493,
           {.es = u"Se ha añadido la ruta '%s' a '%s'", .en = u"Path '%s' has been added to '%s'"})
VK_MESSAGE(msg_pnlfich_ruta_existe, "pnlfich.msg", 408, 287494,
           {.es = u"Ya existe la ruta '%s' en '%s'", .en = u"Path '%s' already exists in '%s'"})
VK_MESSAGE(msg_pnlfich_ruta_no_anadida, "pnlfich.msg", 438, 287495,
           {.es = u"No es posible añadir la ruta '%s' a '%s'", .en = u"It is not possible to add path '%s' to '%s'"})

/// The link between the tree, the path edit and the file list.
struct DatosSeleccion_t
{
    // Set right after the block is made and before the tree receives it. Both the navigation and
    // the tree callback go through this pointer to reach the list.
    pnlfich_control_archivos_t* control_archivos = nullptr;
    /// 1 while the panel itself writes the path edit's text.
    qzbool actualizando = FALSO;
};

} // namespace

// The tag has to come before tipo_datos_seleccion, which reads its value. The same tag wraps the
// data for the tree callback and unwraps it there, so both ends have to agree on it.
VK_TYPE_TAG(DatosSeleccion_t);

namespace {

using namespace vk::pnlfich;
using namespace vk::pnlfichaux;

constexpr const char* tipo_datos_seleccion = vk::type_tag<DatosSeleccion_t>::value;
constexpr uint32_t ancho_ruta = 10;
constexpr char16_t caracter_intro = u'\r';
// Shares of the whole panel that go to the list side; the tree gets the rest. Beside the tree the
// split is 0.3 tree and 0.7 list, below it 0.6 tree and 0.4 list.
constexpr double parte_lista_al_lado = 0.7;
constexpr double parte_lista_debajo = 0.4;
// Share of the list side, not of the whole panel, that the empty panel takes. With the list below
// the tree it gets 0.4 * 0.6 = 0.24 of the total height.
constexpr double parte_auxiliar = 0.6;
/// What is left of the path row's buttons to the menu: one pixel under them.
constexpr int32_t bajo_boton = 1;

// Path rules of the platform the program runs on. Code that depends on drive letters asks
// unidades_por_letra() instead of testing the system itself.
constexpr auto reglas = vk::rutas::locales();

// A string cannot be built from a null pointer, so null becomes the empty text. The result is a
// copy, independent of the buffer it came from.
std::u16string texto(const WCHAR* t)
{
    return t != nullptr ? std::u16string(t) : std::u16string();
}

const WCHAR* acceso_rapido()
{
    return nousar_msglocal_original_u(msg_pnlfich_acceso_rapido);
}

// Fits only messages with two %s, path first. The formatted text is owned here and freed on
// return.
void avisa(Dialogo_t* dialogo, vk_func_mensaje_t mensaje, const WCHAR* ruta)
{
    const vk::OwnedWide aviso = vk::formatted(nousar_msglocal_original_u(mensaje), ruta, acceso_rapido());
    dlgavis_aviso_u(dialogo, aviso);
}

/// Writes the edit's text without starting a navigation.
void pon_texto_edit(DatosSeleccion_t* datos, Componente_t* edit, const WCHAR* ruta)
{
    // The flag has to surround the write: navega_a_ruta_edit returns at once while it is CIERTO,
    // so an action raised by the change of text does not navigate. A null path clears the edit.
    datos->actualizando = CIERTO;
    comp_setTexto_u(edit, ruta != nullptr ? ruta : u"");
    datos->actualizando = FALSO;
}

/// The edit's text when it names an existing directory, with its long form
/// in `*largo` (a new text, null otherwise).
qzbool pnlfich_valida_ruta_edit(Componente_t* edit, WCHAR** largo, const WCHAR** texto_edit)
{
    // The output pointer is mandatory, while texto_edit may be null. On success the caller owns
    // the text left in *largo and has to free it, as both callers do with OwnedWide.
    REQUIRE_TEXT_OR(largo != nullptr, "(texto_ruta_larga) != NULL", FALSO);
    *largo = nullptr;
    const WCHAR* t = comp_getTexto_u(edit);
    // Handed out before any check, so that a caller can quote the typed text in its message even
    // when the path is rejected.
    if (texto_edit != nullptr)
        *texto_edit = t;
    if (qzdir_es_path_valido_UNICODE(t, 0) != CIERTO || qzdir_existe_directorio_UNICODE(t) != CIERTO)
        return FALSO;
    // The long form is a different text from the one just checked, so it is validated again before
    // it is released to the caller. If it fails, OwnedWide frees it and *largo stays null.
    vk::OwnedWide largo_valido{qzardir_dame_path_largo_UNICODE(t)};
    if (qzdir_es_path_valido_UNICODE(largo_valido, 0) != CIERTO)
        return FALSO;
    *largo = largo_valido.release();
    return CIERTO;
}

/// The typed path made absolute. Relative forms with points are not
/// resolved; a path from the root of a drive takes the current directory's
/// drive, where drives have letters.
bool pnlfich_resuelve_ruta(const std::u16string& ruta, const std::u16string& actual, std::u16string& resultado)
{
    REQUIRE_TEXT_OR(!ruta.empty(), "widestr_longitud(path_relativo) > 0", false);
    // Covers '.', '..' and anything else that begins with a point. The caller reacts to false by
    // putting the current directory back in the edit.
    if (ruta[0] == u'.')
        return false;
    // Three cases pass through unchanged: a path that does not start with a separator, such as
    // D:\x; any path on a system without drive letters; and a UNC path, which starts with a
    // separator but belongs to no drive.
    if (!reglas.es_separador(ruta[0]) || !reglas.unidades_por_letra() || reglas.es_unc(ruta)) {
        resultado = ruta;
        return true;
    }
    // With actual "C:\datos" and ruta "\temp", the colon is at 1, substr(0, 2) gives "C:" and the
    // result is "C:\temp". If the current directory has no colon, the drive is empty and the path
    // stays as typed.
    const size_t dos_puntos = actual.find(u':');
    const std::u16string unidad = dos_puntos != std::u16string::npos ? actual.substr(0, dos_puntos + 1) : u"";
    resultado = unidad + ruta;
    return true;
}

/// Goes to the directory typed in the edit: unfolds the tree to it and lists
/// its files. A text that is no existing directory, or that names the
/// directory listed, does nothing.
void navega_a_ruta_edit(Componente_t* edit, Tree_t* tree, DatosSeleccion_t* datos)
{
    REQUIRE_TEXT_OR(datos != nullptr, "(datosSeleccion) != NULL", );
    REQUIRE_TEXT_OR(datos->control_archivos != nullptr, "(datosSeleccion->control_archivos) != NULL", );
    // Stops the navigation when the edit's text is being written by pon_texto_edit and not by the
    // user.
    if (datos->actualizando == CIERTO)
        return;
    pnlfich_control_archivos_t* control = datos->control_archivos;
    // Copied up front, since it serves three times below: to compare, to supply the drive and to
    // restore the edit.
    const std::u16string actual = texto(control->directorio_actual);
    WCHAR* largo_w = nullptr;
    if (pnlfich_valida_ruta_edit(edit, &largo_w, nullptr) != CIERTO)
        return;
    const vk::OwnedWide largo{largo_w};
    // Skips the unfolding and relisting when the edit already names the listed directory, for
    // instance when Enter is pressed twice on the same path.
    if (reglas.misma_ruta(largo.get(), actual, vk::rutas::existe_directorio))
        return;
    std::u16string ruta = largo.get();
    // Where drives have letters, both slashes separate directories, so "C:/datos/x" becomes
    // "C:\datos\x" before it reaches the tree. Elsewhere the backslash can be part of a name and
    // the text is left alone.
    if (reglas.unidades_por_letra())
        for (char16_t& c : ruta)
            if (c == u'/')
                c = u'\\';
    if (qzdir_es_path_valido_UNICODE(ruta.c_str(), 0) != CIERTO)
        return;
    std::u16string absoluta;
    if (!pnlfich_resuelve_ruta(ruta, actual, absoluta)) {
        // The rejected text is replaced by the directory still listed, so that the edit and the
        // list agree again.
        pon_texto_edit(datos, edit, actual.c_str());
        return;
    }
    // The tree is unfolded first and the list filled afterwards, both from the same absolute path.
    // The list update takes FALSO here and CIERTO when the change comes from the tree.
    pnlFich_desplegarUnaRama_u(tree, absoluta.c_str());
    pnlfich_actualiza_lista(control, absoluta.c_str(), FALSO);
}

void accion_edit_ruta(Evento_t*, Componente_t* edit, Tree_t* tree, DatosSeleccion_t* datos)
{
    navega_a_ruta_edit(edit, tree, datos);
}

/// Enter in the path edit goes to the path; it does not accept the dialog.
void tecla_edit_ruta(Evento_t* evento, Componente_t* edit, Tree_t* tree, DatosSeleccion_t* datos)
{
    // The receiver is registered without a particular key, so other keys arrive here too and have
    // to pass through unconsumed.
    if (static_cast<char16_t>(evttecla_getChar(evento)) != caracter_intro)
        return;
    // Consumed before navigating, so Enter is kept from the dialog even when the path turns out to
    // be invalid and nothing is listed.
    evttecla_consume(evento);
    navega_a_ruta_edit(edit, tree, datos);
}

void seleccion_arbol_a_edit(Evento_t*, Componente_t* edit, Tree_t* tree, DatosSeleccion_t* datos)
{
    TreeItem_t* item = tree_getItemSeleccionado(tree);
    // Without a selected item the edit keeps its text. Otherwise the item's path is written with
    // the flag raised, because cambio_seleccion_arbol takes care of the list.
    if (item == nullptr)
        return;
    const vk::OwnedWide ruta{pnlFich_obtenerPathItem_u(tree, item)};
    pon_texto_edit(datos, edit, ruta);
}

// Stores whatever text the edit holds when the accepted event arrives; it does not check here that
// the directory exists.
void registra_ultimo_directorio(Evento_t*, Componente_t* edit)
{
    pnlfichaux_anade_ultimo_directorio(comp_getTexto_u(edit));
}

void elige_ultimo_directorio(Evento_t*, uint32_t indice, ArrCADENA_u lista, Componente_t* edit, Tree_t* tree,
                             DatosSeleccion_t* datos)
{
    // The index was fixed when the menu was built, so it is checked against the list before use.
    if (indice >= arr_NumElemsCADENA_u(lista))
        return;
    // The text is written silently and the navigation is then called explicitly, so the choice
    // navigates once. If the directory no longer exists, its path stays in the edit and the list
    // does not change.
    pon_texto_edit(datos, edit, arr_GetCADENA_u(lista, indice));
    navega_a_ruta_edit(edit, tree, datos);
}

void muestra_ultimos_directorios(Evento_t* evento, Componente_t* boton, Componente_t* edit, Tree_t* tree,
                                 DatosSeleccion_t* datos)
{
    // This function owns the list, and the menu entries receive only its pointer and an index. It
    // therefore has to stay alive while an entry can still be chosen.
    const vk::OwnedTexts lista{pnlfichaux_dame_ultimos_directorios()};
    ArbolMenu_t* menu = arbmenu_creaMenu("popup", "");
    const uint32_t n = arr_NumElemsCADENA_u(lista);
    for (uint32_t i = 0; i < n; ++i) {
        // Each entry is named by its position, "0", "1" and so on, while the path is its visible
        // text. Names stay distinct whatever the paths contain.
        const std::string nombre = std::to_string(i);
        arbmenu_anadeOpcionConVisibilidad_u(
            menu, nombre.c_str(), arr_GetCADENA_u(lista, i),
            vk::action_receiver<elige_ultimo_directorio>(i, lista.get(), edit, tree, datos), 0, 0, 0);
    }
    // With no recent directories the menu holds only the cancel entry, without a separator above
    // it.
    if (n > 0)
        arbmenu_anadeSeparador(menu);
    arbmenu_anadeOpcionConVisibilidad_u(menu, "cancelar", nousar_original_u(msg_botones_cancelar), nullptr, 0, 0, 0);
    int32_t abajo = 0;
    comp_getCoordenadas(boton, nullptr, nullptr, nullptr, &abajo);
    // The point is relative to the button: its left edge, one pixel below its bottom. With abajo
    // at 20 it is (0, 21), which is then converted to screen coordinates because the menu is
    // placed on the screen.
    int32_t x = 0, y = abajo + bajo_boton;
    comp_coordenadasComponenteAPantalla(boton, &x, &y);
    mnucontex_lanza_menu_contextual(menu, x, y, dialogo_getDialogoAccion(evento));
    arbmenu_destruye(&menu);
}

// Compares with the path rules and not letter by letter, so two spellings that the rules take as
// one directory count as a duplicate. An empty list gives false.
bool contiene_ruta(ArrCADENA_u lista, const WCHAR* ruta)
{
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(lista); ++i)
        if (reglas.misma_ruta(arr_GetCADENA_u(lista, i), ruta, vk::rutas::existe_directorio))
            return true;
    return false;
}

void anade_a_accesos_rapidos(Evento_t* evento, Tree_t* tree, Componente_t* edit)
{
    Dialogo_t* dialogo = dialogo_getDialogoAccion(evento);
    WCHAR* largo_w = nullptr;
    const WCHAR* texto_edit = nullptr;
    if (pnlfich_valida_ruta_edit(edit, &largo_w, &texto_edit) != CIERTO) {
        // No long form exists at this point, so the message quotes the text as typed.
        avisa(dialogo, msg_pnlfich_ruta_no_anadida, texto_edit);
        return;
    }
    const vk::OwnedWide largo{largo_w};
    // Read afresh on each click, so the duplicate check and the new entry work on the stored list
    // and not on an older copy.
    const vk::OwnedTexts lista{pnlfich_lee_accesos_rapidos()};
    if (contiene_ruta(lista, largo)) {
        avisa(dialogo, msg_pnlfich_ruta_existe, largo);
        return;
    }
    // Changes only the copy in memory. The entry lasts only if the save below succeeds; otherwise
    // the copy is dropped and the user gets the failure message.
    arr_AppendCADENA_u(lista, largo);
    if (pnlfich_graba_accesos_rapidos(lista) != CIERTO) {
        avisa(dialogo, msg_pnlfich_ruta_no_anadida, largo);
        return;
    }
    // The branch may be missing from the tree, hence the null test. Only a branch that is already
    // unfolded is expanded again; a folded one is left as the user has it.
    TreeItem_t* qa = pnlfich_hijo_de_tipo(tree_getItemRaiz(tree), pnlfich_item::acceso_rapido);
    if (qa != nullptr && tree_estaExpandidoItem(qa) == CIERTO)
        tree_setExpandeItem(tree, qa);
    avisa(dialogo, msg_pnlfich_ruta_anadida, largo);
}

// boton receives the button inside the returned panel, for callers that need the component itself,
// and may be null. The receiver may be null too when the caller attaches one later.
Panel_t* boton_ruta(const char* nombre, ReceptorAccion_t* receptor, vk_func_icono_t icono, const char* recurso,
                    Componente_t** boton)
{
    return toolbar_panel_boton_aspecto_ribbon(nombre, nullptr, receptor, 0,
                                              imagen_nousar_carga_recurso(icono, 0, vk_modulo, recurso), nullptr, 0,
                                              vk_tamano_ribbon::flecha, vk_estilo_ribbon::plano_fijo, boton);
}

/// The path row: the edit bound to the list's path text and its buttons.
Panel_t* pnlfich_crea_edit_ruta(pnlfich_control_archivos_t* control, Tree_t* tree, DatosSeleccion_t* datos)
{
    // The edit is bound to the address of the control's texto_ruta, so the control has to outlive
    // the edit.
    Componente_t* edit = edittext_getComp(nousar_edittext_creaConDato_u("ruta", &control->texto_ruta, ancho_ruta));
    Panel_t* botones = panel_creaConDisposicion("botones_dir", dispcaja_creaCajaHorizontal());
    if (pnlfichaux_hay_gestor_ultimos_directorios() == CIERTO) {
        Componente_t* boton = nullptr;
        // Created without a receiver because the handler needs the button, to place the menu under
        // it, and the button exists only after this call. The receiver is added just below.
        Panel_t* ultimos =
            boton_ruta("ultimos_directorios", nullptr, pnlfich_icono_recurso_desplegar, "desplegar", &boton);
        comp_anadeReceptorAccion(boton, vk::action_receiver<muestra_ultimos_directorios>(boton, edit, tree, datos));
        panel_anadePanel(botones, ultimos);
        // Recording is set up only where there is a manager of recent directories, under the same
        // condition as the button that shows them.
        comp_anadeReceptorComp(edit, rcpcomp_creaConDato(vk_evento::aceptado, &vk::adapter<registra_ultimo_directorio>,
                                                         vk::block<registra_ultimo_directorio>(edit)));
    }
    panel_anadePanel(botones, boton_ruta("add_dir_acc_rap", vk::action_receiver<anade_a_accesos_rapidos>(tree, edit),
                                         pnlfich_icono_recurso_acceso_rapido, "d", nullptr));
    panel_alinearPegado(botones, vk_alinea::derecha);
    panel_alinearPegado(botones, vk_alinea::expandido_vertical);
    // The edit navigates by two routes, its own action and Enter. Should both fire for one path,
    // the second finds that directory already listed and returns.
    vk::on_action<accion_edit_ruta>(edit, edit, tree, datos);
    comp_anadeReceptorTecla(
        edit, rcptecla_creaConDato(0, 0, &vk::adapter<tecla_edit_ruta>, vk::block<tecla_edit_ruta>(edit, tree, datos)));
    // Runs alongside the callback given to the tree: this receiver only updates the edit, the
    // callback only updates the list. Without a path row the tree still drives the list.
    vk::on_selection<seleccion_arbol_a_edit>(tree_getComponente(tree), edit, tree, datos);

    Panel_t* fila = panel_creaConDisposicion("directorio_y_botones", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(fila, edit, vk_borde::centro);
    panel_setEnBorde(fila, botones, vk_borde::este);
    return fila;
}

// Called by the tree with the data block wrapped under its type tag. A block with another tag is
// not accepted; the check then reports it and the list is left untouched.
qzbool cambio_seleccion_arbol(dato_generico_t dato, const WCHAR* ruta)
{
    auto* datos = static_cast<DatosSeleccion_t*>(qzardgen_obtener(dato, tipo_datos_seleccion));
    REQUIRE_TEXT_OR(datos != nullptr, "(datosSeleccion) != NULL", FALSO);
    pnlfich_actualiza_lista(datos->control_archivos, ruta, CIERTO);
    return CIERTO;
}

// Carries the public function's long argument list as one value for the duration of the call. The
// fields are filled by name, and C++ requires those names in declaration order, so moving a field
// means moving its initializer too.
struct Opciones
{
    const WCHAR* directorio;
    const WCHAR* fichero_a_seleccionar;
    ArrCADENA_u filtros;
    qzbool conservar_vacios;
    qzbool mostrar_datos;
    const WCHAR* codigo_programa;
    qzbool con_ruta;
    const WCHAR* titulo_columna_nombre;
    qzbool con_extension;
    void* dato;
    pnlfich_obtener_descripcion_t obtener;
    pnlfich_guardar_descripcion_t guardar;
    qzbool con_banderas;
    qzbool con_version;
    qzbool con_fecha;
    qzbool fecha_larga;
    const WCHAR* titulo_extra;
    pnlfich_informacion_extra_t informacion_extra;
    callback_t* seleccion1;
    callback_t* seleccion2;
    callback_t* doble_click;
    uint16_t ancho_arbol;
    uint16_t alto_arbol;
    uint16_t ancho_lista;
    uint16_t alto_lista;
    uint32_t disposicion_lista;
    qzbool con_auxiliar;
    Componente_t* botones_arbol;
    Componente_t* botones_lista;
};

Panel_t* pnlfich_crea_panel_arbol_y_lista(const Opciones& o, pnlfich_control_archivos_t** control_out,
                                          Tree_t** tree_out, Panel_t** auxiliar_out)
{
    uint32_t disposicion_lista = o.disposicion_lista;
    // Only centro (beside the tree) and sur (below it) are supported. Any other value is reported
    // and treated as sur, so the panel is still built.
    if (disposicion_lista != vk_borde::centro && disposicion_lista != vk_borde::sur) {
        REPORT_TEXT("disposicion_lista == DISP_BORDE_CENTRO || disposicion_lista == DISP_BORDE_SUR");
        disposicion_lista = vk_borde::sur;
    }
    const bool al_lado = disposicion_lista == vk_borde::centro;
    Panel_t* panel = panel_creaConDisposicion("pnlfich_arbol_y_lista",
                                              al_lado ? dispporc_creaCajaHorizontal() : dispporc_creaCajaVertical());
    const double parte_lista = al_lado ? parte_lista_al_lado : parte_lista_debajo;
    const double parte_aux = o.con_auxiliar == CIERTO ? parte_auxiliar : 0.0;
    // The requested height covers the list and the empty panel together, so the list asks only for
    // its share, cut to a whole number. A height of 12 gives 12 * 0.4 = 4.8, hence 4; without the
    // empty panel it stays 12.
    const auto alto_lista = static_cast<uint16_t>(std::trunc(o.alto_lista * (1.0 - parte_aux)));

    pnlfich_control_archivos_t* control = nullptr;
    Panel_t* lista = pnlfich_crea_panel_lista_archivos(
        o.directorio, o.fichero_a_seleccionar, o.filtros, o.titulo_columna_nombre, o.con_extension, o.dato, o.obtener,
        o.guardar, o.con_banderas, o.con_version, o.con_fecha, o.fecha_larga, o.titulo_extra, o.informacion_extra,
        o.seleccion1, o.seleccion2, o.doble_click, o.ancho_lista, alto_lista, o.botones_lista, &control);
    if (lista == nullptr) {
        // The outer panel and the tree's buttons have no other owner yet, so both are destroyed
        // here. The list's buttons were already handed to the list's constructor and are not
        // touched. The three outputs are not written on this path.
        Componente_t* comp = panel_getComp(panel);
        comp_destruye(&comp);
        Componente_t* botones_arbol = o.botones_arbol;
        if (botones_arbol != nullptr)
            comp_destruye(&botones_arbol);
        return nullptr;
    }
    Panel_t* lado_lista = lista;
    Panel_t* auxiliar = nullptr;
    if (o.con_auxiliar == CIERTO) {
        auxiliar = panel_creaConDisposicion("auxiliar", dispborde_creaDisposicionEnBordes());
        // The list is wrapped in a vertical box with the empty panel below it, and the box takes
        // the list's place in the layout. Without the empty panel, lado_lista is the list itself.
        lado_lista = panel_creaConDisposicion("lista_y_auxiliar", dispporc_creaCajaVertical());
        panel_setEnProp(lado_lista, lista, 1.0 - parte_auxiliar);
        panel_setEnProp(lado_lista, auxiliar, parte_auxiliar);
    }

    auto* datos = vk::make<DatosSeleccion_t>();
    // Filled before the tree is created, because the tree is given cambio_seleccion_arbol together
    // with this block and the callback uses the control without testing it.
    datos->control_archivos = control;
    Tree_t* tree = nullptr;
    Panel_t* panel_arbol = pnlfich_crea_panel_arbol(
        o.directorio, cambio_seleccion_arbol, qzardgen_crea(datos, tipo_datos_seleccion), o.ancho_arbol, o.alto_arbol,
        o.conservar_vacios, o.mostrar_datos, o.codigo_programa, FALSO, nullptr, &tree, o.botones_arbol);
    // The list is created before the tree, so its link to the tree can be completed only now.
    control->tree = tree;
    Panel_t* arbol_y_ruta = panel_creaConDisposicion("arbol_y_ruta", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(arbol_y_ruta, panel_arbol, vk_borde::centro);
    if (o.con_ruta == CIERTO)
        panel_setEnBorde(arbol_y_ruta, pnlfich_crea_edit_ruta(control, tree, datos), vk_borde::norte);
    // Ties the block to the tree panel's component. The path row's receivers hold the same plain
    // pointer, so they rely on that component living as long as they do.
    vk::tie(panel_getComp(panel_arbol), datos);

    panel_setEnProp(panel, arbol_y_ruta, 1.0 - parte_lista);
    // The movable divider goes between the two parts, so it is added after the tree side and
    // before the list side. Changing this order would move it.
    panel_anadePanelMovil(panel);
    panel_setEnProp(panel, lado_lista, parte_lista);
    panel_setGrabablePanelMovil(panel);
    if (control_out != nullptr)
        *control_out = control;
    if (tree_out != nullptr)
        *tree_out = tree;
    // Receives null when no empty panel was asked for, so a caller can test it before adding
    // content.
    if (auxiliar_out != nullptr)
        *auxiliar_out = auxiliar;
    return panel;
}

} // namespace

// Returns null if the file list cannot be created, and then leaves control, tree and auxiliar as
// they were. Each of the three may be null when the caller does not need it.
Panel_t* pnlFich_panel_arbol_directorios_y_lista_archivos(
    const WCHAR* directorio, const WCHAR* fichero_a_seleccionar, ArrCADENA_u filtros, qzbool conservar_vacios,
    qzbool mostrar_datos, const WCHAR* codigo_programa, qzbool con_ruta, const WCHAR* titulo_columna_nombre,
    qzbool con_extension, void* dato, pnlfich_obtener_descripcion_t obtener, pnlfich_guardar_descripcion_t guardar,
    qzbool con_banderas, qzbool con_version, qzbool con_fecha, qzbool fecha_larga, const WCHAR* titulo_extra,
    pnlfich_informacion_extra_t informacion_extra, callback_t* seleccion1, callback_t* seleccion2,
    callback_t* doble_click, uint16_t ancho_arbol, uint16_t alto_arbol, uint16_t ancho_lista, uint16_t alto_lista,
    uint32_t disposicion_lista, qzbool con_auxiliar, Componente_t* botones_arbol, Componente_t* botones_lista,
    pnlfich_control_archivos_t** control, Tree_t** tree, Panel_t** auxiliar)
{
    // Naming each field guards against swaps among the many neighbouring arguments of the same
    // type, such as the qzbool switches or the four sizes, which the compiler would accept in any
    // order.
    return pnlfich_crea_panel_arbol_y_lista({.directorio = directorio,
                                             .fichero_a_seleccionar = fichero_a_seleccionar,
                                             .filtros = filtros,
                                             .conservar_vacios = conservar_vacios,
                                             .mostrar_datos = mostrar_datos,
                                             .codigo_programa = codigo_programa,
                                             .con_ruta = con_ruta,
                                             .titulo_columna_nombre = titulo_columna_nombre,
                                             .con_extension = con_extension,
                                             .dato = dato,
                                             .obtener = obtener,
                                             .guardar = guardar,
                                             .con_banderas = con_banderas,
                                             .con_version = con_version,
                                             .con_fecha = con_fecha,
                                             .fecha_larga = fecha_larga,
                                             .titulo_extra = titulo_extra,
                                             .informacion_extra = informacion_extra,
                                             .seleccion1 = seleccion1,
                                             .seleccion2 = seleccion2,
                                             .doble_click = doble_click,
                                             .ancho_arbol = ancho_arbol,
                                             .alto_arbol = alto_arbol,
                                             .ancho_lista = ancho_lista,
                                             .alto_lista = alto_lista,
                                             .disposicion_lista = disposicion_lista,
                                             .con_auxiliar = con_auxiliar,
                                             .botones_arbol = botones_arbol,
                                             .botones_lista = botones_lista},
                                            control, tree, auxiliar);
}
