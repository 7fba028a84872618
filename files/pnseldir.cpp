// The directory dialog: the machine's directory tree under a line with the
// current directory and a button that creates a directory below the selected
// one, optionally with a button that goes to an installation directory.
#include "files/pnlfich_interno.h"
#include "files/pnseldir_recursos.h"
#include "files/rutas.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnseldir.h"

#include "platform/fundal2.h"
#include "platform/mensora.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"

#include <string>

VK_MODULO(vk_modulo_pnseldir)

using namespace vk::pnseldir;

namespace {

/// The one run of the dialog, alive on the launcher's stack while it runs.
struct InfoDlgSelDir_t
{
    // Set when the tree is created, before anything that reads it is connected.
    Tree_t* tree = nullptr;
    /// The caller's on OK.
    vk::OwnedWide directorio_actual;
    /// Until the dialog opened and the tree reached the start, selections
    /// leave the current directory alone.
    qzbool desplegada_rama_inicial = FALSO;
};

// The tag given when info is wrapped for the tree's callback and again when it is taken out; both
// places must use the same one.
constexpr const char* tipo_info = "struct InfoDlgSelDir_t *";
constexpr uint16_t lado_arbol = 400;
constexpr uint32_t ancho_directorio_actual = 70;
constexpr uint32_t max_caracteres_nombre = 60;
constexpr uint32_t justificacion_izquierda = 0;
// The answer to a question that counts as yes; any other creates nothing.
constexpr uint32_t respuesta_si = 1;

// What the three public functions pass to the common launcher. Fields they leave out keep these
// defaults: no installation button and hidden directories not shown. The pointers are borrowed and
// must stay valid until the dialog closes.
struct Opciones
{
    Dialogo_t* padre = nullptr;
    const WCHAR* titulo = nullptr;
    const WCHAR* directorio_inicial = nullptr;
    WCHAR** seleccionado = nullptr;
    bool con_boton_instalacion = false;
    qzbool mostrar_ocultos = FALSO;
    const WCHAR* dir_instalacion = nullptr;
    uint32_t idioma = 0;
};

// The result is a view into the text received, which must therefore outlive it. Blanks and tabs go
// only from the ends: "  new folder " becomes "new folder", and a text of blanks alone becomes
// empty.
std::u16string_view sin_blancos(std::u16string_view texto)
{
    const auto blanco = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (!texto.empty() && blanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

/// The path of the tree's selected item, or nothing without a selection.
vk::OwnedWide ruta_seleccionada(Tree_t* tree)
{
    TreeItem_t* item = tree_getItemSeleccionado(tree);
    return vk::OwnedWide{item != nullptr ? pnlFich_obtenerPathItem_u(tree, item) : nullptr};
}

/// A start that names no place by itself lies on the program's drive.
std::u16string ruta_de_inicio(const WCHAR* directorio_inicial)
{
    constexpr auto reglas = vk::rutas::locales();
    // A null start is treated as an empty one.
    const std::u16string_view inicio = directorio_inicial != nullptr ? directorio_inicial : u"";
    if (reglas.es_completa(inicio))
        return std::u16string(inicio);
    const vk::OwnedWide disco{qzdir_disco_de_programa_UNICODE()};
    // Where drives have letters, the program's drive must look like "C:". If it does not, the
    // start is returned as it came instead of being joined to something that is no drive.
    if (reglas.unidades_por_letra())
        REQUIRE_TEXT_OR(disco.get() != nullptr && disco.get()[0] != 0 && disco.get()[1] == u':', "unidad[1] == L':'",
                        std::u16string(inicio));
    return reglas.une(disco.get() != nullptr ? disco.get() : u"", inicio);
}

// Called by the tree with the path of each new selection, which becomes the result to return on
// OK. It answers CIERTO whether or not it records the path.
qzbool pnseldir_cambio_seleccion_arbol(dato_generico_t dato, const WCHAR* ruta)
{
    auto* info = static_cast<InfoDlgSelDir_t*>(qzardgen_obtener(dato, tipo_info));
    // While the tree unfolds to the start, directorio_actual is itself the path being followed.
    // Recording a selection made on the way would replace that text, and free it, while the
    // unfolding still uses it.
    if (info == nullptr || info->desplegada_rama_inicial != CIERTO)
        return CIERTO;
    info->directorio_actual.reset(vk::copy_or_empty(ruta));
    return CIERTO;
}

// Keeps what the dialog shows in step with the selection: the path in the line above, and the
// create button enabled only where the program may write. The result itself is recorded apart, in
// pnseldir_cambio_seleccion_arbol.
void pnseldir_actualiza_directorio_actual(Evento_t*, Tree_t* tree, Componente_t* texto, Componente_t* boton_crear)
{
    const vk::OwnedWide ruta = ruta_seleccionada(tree);
    comp_setTexto_u(texto, ruta.get() != nullptr ? ruta.get() : u"");
    comp_setActivo(boton_crear, qzardir_tiene_permiso_escritura_fichero_UNICODE(ruta));
}

// Runs when the dialog opens, not while it is being built.
void pnseldir_despliega_directorio_inicial(Evento_t* evento, InfoDlgSelDir_t* info)
{
    REQUIRE_TEXT_OR(evento != nullptr, "(evt) != NULL", );
    pnlFich_desplegarUnaRama_u(info->tree, info->directorio_actual);
    // Set only after the unfolding, so that from here on a selection replaces the directory to
    // return.
    info->desplegada_rama_inicial = CIERTO;
}

void da_foco(Evento_t* evento)
{
    comp_setFoco(evtcomp_getComponente(evento));
}

// Decides whether the dialog may finish: something must be selected, and it must be an item that
// pnlFich_esItemRuta accepts.
qzbool pnseldir_se_puede_finalizar(Tree_t* tree)
{
    TreeItem_t* item = tree_getItemSeleccionado(tree);
    return item != nullptr ? pnlFich_esItemRuta(item) : FALSO;
}

/// Asks for a name until a new directory is made below the selected one or
/// the user cancels. Existing files and directories are never touched.
void pnseldir_crea_directorio_nuevo(Evento_t* evento, uint32_t idioma, Tree_t* tree)
{
    Dialogo_t* padre = dialogo_getDialogoAccion(evento);
    // Read once before the loop, so each new attempt lies below the same directory. Without a
    // selection nothing is asked.
    const vk::OwnedWide base = ruta_seleccionada(tree);
    if (base.get() == nullptr)
        return;
    for (;;) {
        // Each round starts with a new empty text, so a refused name is not offered again. The
        // dialog gets the pointer's address and may change it, so ownership is taken only after it
        // returns.
        WCHAR* nombre = widestr_nousar_copia(u"", vk_modulo, __LINE__);
        const uint32_t aceptado = di2_dialogoEditTexto_u(
            padre, mensorau_obtener_mensaje(msg_pnseldir_crear_directorio, idioma),
            mensorau_obtener_mensaje(msg_pnseldir_nombre_directorio, idioma), &nombre, max_caracteres_nombre);
        // Taken over before the answer is looked at, so the text is freed on every way out of the
        // round, cancelling included.
        const vk::OwnedWide tecleado{nombre};
        if (aceptado != 1)
            return;
        const std::u16string_view limpio = sin_blancos(tecleado.get() != nullptr ? tecleado.get() : u"");
        // A name of blanks alone asks again without a message.
        if (limpio.empty())
            continue;
        const std::u16string ruta = vk::rutas::locales().une(base.get(), limpio);
        // A file with the same name blocks the creation just as a directory does. This test comes
        // before the one for validity, so a name already in use gets the message that says so.
        if (vk::rutas::existe_directorio(ruta) || qzdir_existe_fichero_UNICODE(ruta.c_str()) == CIERTO) {
            dlgavis_aviso_u(padre, mensorau_obtener_mensaje(msg_pnseldir_ya_existe, idioma));
            continue;
        }
        if (qzdir_es_path_valido_UNICODE(ruta.c_str(), 0) != CIERTO) {
            dlgavis_aviso_u(padre, mensorau_obtener_mensaje(msg_pnseldir_nombre_incorrecto, idioma));
            continue;
        }
        // A failure is not reported: the tree simply goes as far as exists.
        qzdir_crea_directorios_UNICODE(ruta.c_str(), CIERTO);
        pnlFich_desplegarUnaRama_u(tree, ruta.c_str());
        return;
    }
}

// Goes to the installation directory, offering first to create it if it is missing. The directory
// must not be null, as a string is built from it at once.
void pnseldir_ir_a_directorio_defecto(Evento_t* evento, Tree_t* tree, const WCHAR* directorio, uint32_t idioma)
{
    const std::u16string ruta(directorio);
    if (!vk::rutas::existe_directorio(ruta)) {
        const vk::OwnedWide pregunta =
            vk::formatted(mensorau_obtener_mensaje(msg_pnseldir_no_existe_crear, idioma), directorio);
        if (dlgavis_preguntar_u(dialogo_getDialogoAccion(evento), pregunta) == respuesta_si)
            qzdir_crea_directorios_UNICODE(directorio, CIERTO);
    }
    // Looked up again instead of trusting the creation: after a refusal or a failed attempt the
    // directory is still missing and the tree stays where it was.
    if (vk::rutas::existe_directorio(ruta))
        pnlFich_desplegarUnaRama_u(tree, directorio);
}

// The first component is added first and so becomes column 0, the index the callers use when they
// set the separations.
Panel_t* fila(const char* nombre, Componente_t* primero, Componente_t* segundo)
{
    Panel_t* panel = panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
    panel_anade(panel, primero);
    panel_anade(panel, segundo);
    return panel;
}

// Stacks, from top to bottom, the line with the current directory, the prompt with the create
// button, the tree and, if asked for, the installation button. It only builds and connects; the
// tree is still where it was created when this returns.
Panel_t* pnseldir_crea_panel_principal(const std::u16string& ruta_inicial, Tree_t* tree, Panel_t* panel_arbol,
                                       const Opciones& o)
{
    const auto texto = [&o](vk_func_mensaje_t mensaje) { return mensorau_obtener_mensaje(mensaje, o.idioma); };

    Componente_t* crear = boton_creaIcono(
        "crea_directorio", imagen_nousar_carga_recurso(pnseldir_icono_recurso_crear_directorio, 0, vk_modulo, "0"),
        vk::action_receiver<pnseldir_crea_directorio_nuevo>(o.idioma, tree));
    comp_setToolTip_u(crear, texto(msg_pnseldir_crear_nuevo_directorio));
    // Nothing is selected until the tree unfolds to the start.
    comp_setActivo(crear, FALSO);

    // Shows the start until the first selection replaces it.
    Componente_t* actual = sttext_creaEx_u(ruta_inicial.c_str(), justificacion_izquierda, ancho_directorio_actual);
    // Connected after the label and the button exist, since the handler changes both.
    vk::on_selection<pnseldir_actualiza_directorio_actual>(tree_getComponente(tree), tree, actual, crear);

    Panel_t* dir_act =
        fila("dirAct", sttext_crea_u(texto(msg_pnseldir_directorio_actual), justificacion_izquierda), actual);
    panel_setSeparacionColumna(dir_act, 0, 1, 1);
    panel_setSeparacionColumna(dir_act, 1, 1, 2);
    Panel_t* crea =
        fila("crea", sttext_crea_u(texto(msg_pnseldir_seleccione_directorio), justificacion_izquierda), crear);
    panel_setSeparacionColumna(crea, 0, 1, 2);
    panel_setSeparacionColumna(crea, 1, 2, 1);

    Panel_t* ppal = panel_creaConDisposicion("ppal", dispcaja_creaCajaVertical());
    panel_anade(ppal, panel_getComp(dir_act));
    panel_anade(ppal, panel_getComp(crea));
    panel_anade(ppal, panel_getComp(panel_arbol));
    // The one public function that sets this flag also refuses a null dir_instalacion, which the
    // button's handler relies on.
    if (o.con_boton_instalacion) {
        Panel_t* dir_def = panel_crea("dir_def");
        panel_anade(dir_def, boton_crea_u("dir_def", texto(msg_pnseldir_directorio_instalacion),
                                          vk::action_receiver<pnseldir_ir_a_directorio_defecto>(tree, o.dir_instalacion,
                                                                                                o.idioma)));
        panel_anade(ppal, panel_getComp(dir_def));
    }
    panel_setSeparacionColumna(ppal, 0, 1, 2);
    return ppal;
}

qzbool pnseldir_lanza_dialogo(const Opciones& o)
{
    REQUIRE_TEXT_OR(o.seleccionado != nullptr, "(directorio_seleccionado) != NULL", FALSO);
    const std::u16string ruta_inicial = ruta_de_inicio(o.directorio_inicial);

    // The tree's callback and the opening event hold its address. It is declared before the dialog
    // is created and the dialog is destroyed before this function returns, so they never outlive
    // it.
    InfoDlgSelDir_t info;
    info.directorio_actual.reset(vk::copy_or_empty(ruta_inicial.c_str()));

    // Choosing a directory removes none and hides no data directory: any of
    // them may be the one wanted.
    Panel_t* panel_arbol = pnlFich_creaArbolDeDirectorios(
        nullptr, pnseldir_cambio_seleccion_arbol, qzardgen_crea(&info, tipo_info), lado_arbol, lado_arbol, CIERTO,
        CIERTO, o.mostrar_ocultos, nullptr, &info.tree, nullptr);
    vk::can_finish<pnseldir_se_puede_finalizar>(panel_getComp(panel_arbol), info.tree);
    // Puts the keyboard on the tree as soon as it is shown.
    vk::on_event<da_foco>(tree_getComponente(info.tree), vk_evento::mostrado);

    Panel_t* principal = pnseldir_crea_panel_principal(ruta_inicial, info.tree, panel_arbol, o);
    Dialogo_t* dialogo = dlgokcan_crea_u("selecDir", o.padre, o.titulo, principal, CIERTO, 0);
    // The unfolding waits for the dialog to be open; until then the selection callback ignores
    // what the tree reports.
    vk::on_event<pnseldir_despliega_directorio_inicial>(panel_getComp(dialogo_getPanel(dialogo)),
                                                        vk_evento::dialogo_abierto, &info);

    // On OK the path is released to the caller, who must free it. Otherwise the caller's pointer
    // is set to null, whatever it held before, and the path is freed with info.
    const uint32_t aceptado = dlgokcan_mostrarAceptado(dialogo);
    *o.seleccionado = aceptado == vk_respuesta_aceptar ? info.directorio_actual.release() : nullptr;
    dialogo_destruye(&dialogo);
    return aceptado == vk_respuesta_aceptar ? CIERTO : FALSO;
}

} // namespace

// The plain form: no installation button, hidden directories not shown and texts in the current
// language.
qzbool pnSelDir_LanzaSeleccionDirectorio_u(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* directorio_inicial,
                                           WCHAR** seleccionado)
{
    return pnseldir_lanza_dialogo({.padre = padre,
                                   .titulo = titulo,
                                   .directorio_inicial = directorio_inicial,
                                   .seleccionado = seleccionado,
                                   .idioma = msidioma_dame_idioma()});
}

// As the plain form, but the dialog's own texts come in the language given. The title is shown as
// the caller passes it.
qzbool pnSelDir_LanzaSeleccionDirectorio_idioma_u(Dialogo_t* padre, const WCHAR* titulo,
                                                  const WCHAR* directorio_inicial, uint32_t idioma,
                                                  WCHAR** seleccionado)
{
    return pnseldir_lanza_dialogo({.padre = padre,
                                   .titulo = titulo,
                                   .directorio_inicial = directorio_inicial,
                                   .seleccionado = seleccionado,
                                   .idioma = idioma});
}

qzbool pnSelDir_LanzaSeleccionDirectorio_conDirInstalacion(Dialogo_t* padre, const WCHAR* titulo,
                                                           const WCHAR* directorio_inicial,
                                                           const WCHAR* dir_instalacion, WCHAR** seleccionado,
                                                           qzbool mostrar_ocultos)
{
    // Refused before the launcher runs, so in this case the caller's seleccionado is not even set
    // to null.
    REQUIRE_NOT_NULL_OR(dir_instalacion, FALSO);
    return pnseldir_lanza_dialogo({.padre = padre,
                                   .titulo = titulo,
                                   .directorio_inicial = directorio_inicial,
                                   .seleccionado = seleccionado,
                                   .con_boton_instalacion = true,
                                   .mostrar_ocultos = mostrar_ocultos,
                                   .dir_instalacion = dir_instalacion,
                                   .idioma = msidioma_dame_idioma()});
}
