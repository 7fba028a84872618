// The file-name fields: an edit bound to a name the field keeps, a browse
// button, the check that runs on OK, and the write-back of the name (and of
// the recent-files store) once the dialog is accepted. Every export is one
// call of the builder with the values its variant fixes.
#include "files/pnselfic_interno.h"
#include "files/rutas.h"
#include "resources/icons.h"
#include "support/chars.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnselfic.h"
#include "vormika/rcpcomun.h"

#include "platform/fundal.h"
#include "platform/glifora2.h"
#include "platform/qzardir.h"
#include "platform/qzarstr.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

#include <string>

VK_MODULO("pnselfic (VORMIKA.DLL)")

namespace {

using namespace vk::pnselfic;

constexpr uint32_t ancho_por_defecto = 80;
constexpr uint32_t ancho_directorio = 60;
constexpr const WCHAR* filtro_directorios = u"*.*";
// Turns a key such as "planos" into "planos_con_obra", so entries kept per work file never share a
// key with the plain ones.
constexpr const char* sufijo_con_obra = "%s_con_obra";
constexpr const char* tipo_nombre_u = "WCHAR **";

// Null and empty count alike as no text; a string of spaces does count as text.
bool tiene_texto(const WCHAR* texto)
{
    return texto != nullptr && texto[0] != 0;
}

vk::OwnedWide directorio_de(const WCHAR* ruta)
{
    return vk::OwnedWide{qzdir_ruta_acceso_directorio_fichero_UNICODE(ruta != nullptr ? ruta : u"")};
}

/// The path of a typed name that the field gives back and checks.
vk::OwnedWide ruta_absoluta(const WCHAR* nombre, const WCHAR* directorio_base)
{
    // A field with a base resolves the name against that base. Without one, the name goes through
    // ruta_que_se_escribe, the same function the check on OK uses, so the path that was checked is
    // the path handed back.
    if (directorio_base != nullptr)
        return vk::OwnedWide{absoluta_desde_base(nombre, directorio_base)};
    return vk::OwnedWide{vk::copy_or_empty(ruta_que_se_escribe(nombre).c_str())};
}

// Runs when the panel's component releases its data. The address of a pointer comes in so that the
// owner's pointer can be nulled after the structure is gone.
void pnselfic_destruye_datos_panel(void** datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_TEXT_OR(*datos_panel != nullptr, "(*datos_panel) != NULL", );
    auto* datos = static_cast<i_datos_panel_t*>(*datos_panel);
    // The name is a bare pointer, because the edit is bound to its address, so it has to be freed
    // by hand before the structure that holds it.
    widestr_nousar_destruye(&datos->nombre, vk_modulo, __LINE__);
    vk::destroy(&datos);
    *datos_panel = nullptr;
}

// Frees two levels: the wide text, then the heap cell that pointed to it. The text may have been
// replaced since the panel was built, which is why the cell is registered for destruction and not
// the text itself.
void pnselfic_destruye_nombre_u(void** cadena)
{
    REQUIRE_NOT_NULL(cadena);
    auto* celda = static_cast<WCHAR**>(*cadena);
    if (celda != nullptr)
        widestr_nousar_destruye(celda, vk_modulo, __LINE__);
    vk::destroy(&celda);
    *cadena = nullptr;
}

/// The chooser's start: the caller's start directory, else the name's
/// directory, else the one for exported files. The caller's text is consumed.
WCHAR* pnselfic_directorio_inicial(WCHAR** directorio_inicial, const WCHAR* nombre)
{
    vk::OwnedWide del_llamador;
    if (directorio_inicial != nullptr) {
        // Ownership is taken before the text is looked at, so an empty start directory is freed
        // too, and the nulled pointer keeps the caller from freeing it again.
        del_llamador = vk::OwnedWide{*directorio_inicial};
        *directorio_inicial = nullptr;
    }
    if (tiene_texto(del_llamador))
        return del_llamador.release();
    // For example, with no start directory and a name inside C:\datos, the chooser starts in
    // C:\datos. A bare name yields no directory and falls through to the export directory.
    // Whichever branch answers, the result belongs to the caller.
    if (tiene_texto(nombre)) {
        vk::OwnedWide directorio = directorio_de(nombre);
        if (tiene_texto(directorio))
            return directorio.release();
    }
    return dirsprog_directorio_para_ficheros_de_exportacion();
}

/// Shows the last name recorded under the field's keys: a file field keeps
/// the caller's file name and puts it in the last folder, a directory field
/// shows the last directory. An existing folder becomes the chooser's start.
void pnselfic_aplica_ultimo_fichero(const WCHAR* nombre, uint32_t tipo, const WCHAR* ultimo, EditText_t* edit,
                                    vk::OwnedWide& directorio_defecto)
{
    vk::OwnedWide carpeta;
    if (es_de_fichero(tipo)) {
        // The folder of the last file is taken even when the caller gave no name. The edit then
        // stays as it was and only the chooser's start can move.
        carpeta = directorio_de(ultimo);
        if (tiene_texto(nombre)) {
            WCHAR* fichero = nullptr;
            qzardir_directorio_y_nombre_base_fichero_UNICODE(nombre, CIERTO, nullptr, &fichero);
            const vk::OwnedWide propio{fichero};
            // The trailing separator is removed before joining so that it isn't doubled. With
            // D:\salida\viejo.txt recorded and C:\datos\nuevo.txt given, the edit shows
            // D:\salida\nuevo.txt.
            constexpr auto reglas = vk::rutas::locales();
            const std::u16string en_carpeta =
                reglas.une(reglas.sin_separador_final(carpeta.get() != nullptr ? carpeta.get() : u""),
                           propio.get() != nullptr ? propio.get() : u"");
            comp_setTexto_u(edittext_getComp(edit), en_carpeta.c_str());
        }
    } else if (tipo == vk_tipo_seleccion::directorio) {
        // Here the recorded text is the folder itself, so it is copied whole instead of being cut
        // back to its parent. It replaces whatever directory the caller passed in, as far as the
        // edit is concerned.
        carpeta = vk::OwnedWide{vk::copy_or_empty(ultimo)};
        comp_setTexto_u(edittext_getComp(edit), ultimo);
    } else {
        return;
    }
    // The recorded folder may have been removed since. In that case the earlier start directory
    // stays in place, although the edit has already been given the recorded path.
    if (qzdir_existe_directorio_UNICODE(carpeta) == CIERTO)
        directorio_defecto = std::move(carpeta);
}

// Shared by the browse button and the automatic opening. It offers the edit's current text to the
// chooser and, only if the user accepts, writes the choice back to the edit; the caller's own name
// isn't touched until the dialog is accepted.
void pnselfic_selecciona_para_panel(uint32_t tipo, i_datos_panel_t* datos, Dialogo_t* padre)
{
    Componente_t* comp = edittext_getComp(datos->edit);
    // A bare name is offered as it stands, in the field's start directory.
    WCHAR* nombre = absoluta_desde_base(comp_getTexto_u(comp), datos->directorio_base);
    // The chooser gets the address of the name and may put another text there, so ownership is
    // wrapped only after the call. From then on the text is freed on every path, including a
    // cancelled choice.
    const qzbool elegido =
        pnselfic_lanza_seleccion_generico(tipo, datos->filtro, datos->directorio_defecto, &nombre, padre);
    const vk::OwnedWide absoluta{nombre};
    if (elegido != CIERTO)
        return;
    // The chooser works with absolute paths, while a field with a base shows relative ones, so the
    // choice is converted back. The notifying setter is used because this is a change made by the
    // user, unlike the silent text set while the panel is being built.
    if (datos->directorio_base != nullptr)
        comp_setTextoYNotifica_u(comp,
                                 vk::OwnedWide{qzardir_ruta_absoluta_a_relativa(datos->directorio_base, absoluta)});
    else
        comp_setTextoYNotifica_u(comp, absoluta);
}

// The dialog of the event becomes the chooser's parent. It is looked up at the click because the
// panel is built before it is known which dialog will hold it.
void pnselfic_examinar(Evento_t* evento, uint32_t tipo, i_datos_panel_t* datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    pnselfic_selecciona_para_panel(tipo, datos_panel, dialogo_getDialogoAccion(evento));
}

void pnselfic_abre_seleccion_al_mostrar(Evento_t* evento, uint32_t tipo, i_datos_panel_t* datos_panel)
{
    // Both the bound name and the edit's text are tested, because a last directory is put straight
    // into the edit by pnselfic_aplica_ultimo_fichero after the name was bound. An inactive
    // component doesn't open the chooser either.
    REQUIRE_NOT_NULL(datos_panel);
    // The field is shown again whenever its tab or section is: a name the
    // user has typed or chosen since is not to be asked for once more.
    if (comp_estaActivo(evtcomp_getComponente(evento)) != CIERTO || tiene_texto(datos_panel->nombre) ||
        tiene_texto(comp_getTexto_u(edittext_getComp(datos_panel->edit))))
        return;
    pnselfic_selecciona_para_panel(tipo, datos_panel, dialogo_getDialogoAccion(evento));
}

// Decides whether the dialog may close with OK. It works on the edit's current text and passes the
// field's fixed options on to the shared name check, whose answer is returned unchanged.
qzbool pnselfic_se_puede_finalizar_panel(uint32_t tipo, qzbool puede_vacio, qzbool falta_directorio,
                                         qzbool pregunta_crear, qzbool pregunta_sobreescribir,
                                         const WCHAR* directorio_base, EditText_t* edit)
{
    Componente_t* comp = edittext_getComp(edit);
    // A disabled field must not block the dialog, so its text isn't checked at all, not even for
    // being empty.
    if (comp_estaActivo(comp) != CIERTO)
        return CIERTO;
    const WCHAR* texto = comp_getTexto_u(comp);
    // Without a base the name is checked where it will be written.
    const std::u16string nombre =
        directorio_base != nullptr ? std::u16string(texto != nullptr ? texto : u"") : ruta_que_se_escribe(texto);
    return pnselfic_se_puede_finalizar_seleccion_nombre_fichero(nombre.c_str(), tipo, puede_vacio, falta_directorio,
                                                                pregunta_crear, pregunta_sobreescribir, directorio_base,
                                                                comp_getDialogo(comp));
}

// Decides whether an accepted name deserves a place in the recent-files store. Input files must
// exist on disk. Output files and directories pass without a look, as an output file is normally
// not there yet when the dialog is accepted. An unknown type is reported and not recorded.
bool pnselfic_existe_segun_tipo_seleccion(uint32_t tipo, const WCHAR* ruta)
{
    switch (tipo) {
    case vk_tipo_seleccion::entrada_sin_comprobar:
    case vk_tipo_seleccion::entrada: return qzdir_existe_fichero_UNICODE(ruta) == CIERTO;
    case vk_tipo_seleccion::salida:
    case vk_tipo_seleccion::directorio: return true;
    default: REPORT_UNHANDLED(); return false;
    }
}

// Runs when the dialog is accepted and is the only place where the wide builder's field replaces
// the caller's name. A cancelled dialog therefore leaves that name as it was.
void pnselfic_actualiza_nombre_y_ultimos_ficheros(Evento_t*, uint32_t tipo, i_datos_panel_t* datos_panel,
                                                  WCHAR** nombre_fichero_in_out, ArrPuntero registro)
{
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_NOT_NULL(nombre_fichero_in_out);
    // Worked out from the field's own copy of the name, before the caller's old text is freed. The
    // absolute form is needed twice: as the source of the value handed back and as the entry for
    // the store.
    vk::OwnedWide absoluta = ruta_absoluta(datos_panel->nombre, datos_panel->directorio_base);
    // The caller's old text is freed and replaced by a newly allocated one, which the caller then
    // owns. With a base the caller gets the relative path, otherwise the absolute one.
    widestr_nousar_destruye(nombre_fichero_in_out, vk_modulo, __LINE__);
    *nombre_fichero_in_out = datos_panel->directorio_base != nullptr
                                 ? qzardir_ruta_absoluta_a_relativa(datos_panel->directorio_base, absoluta)
                                 : vk::copy_or_empty(absoluta);
    // Fields built without a key have neither keys nor a loaded store, and end here.
    if (datos_panel->clave == nullptr || registro == nullptr)
        return;
    // The store gets the absolute path even if the field is relative, so an entry doesn't depend
    // on the base directory of the panel that recorded it. An empty name isn't recorded, but the
    // store is still saved afterwards.
    if (tiene_texto(absoluta) && pnselfic_existe_segun_tipo_seleccion(tipo, absoluta))
        ultfichsel_registra_nombre_fichero(registro, datos_panel->clave, datos_panel->clave2, absoluta);
    ultfichsel_graba_todos_los_ultimos_ficheros_seleccionados(registro);
}

// Frees the caller's ANSI text and replaces it with a conversion of the wide name; a null wide
// name becomes an empty string. The wide text stays in its cell, which the panel frees later.
void pnselfic_copia_nombre_a_ansi(Evento_t*, WCHAR** nombre_fichero_u, char** nombre_fichero)
{
    REQUIRE_NOT_NULL(nombre_fichero_u);
    qzarstr_destruye(nombre_fichero);
    *nombre_fichero = glifora2_UNICODE_a_ANSI(*nombre_fichero_u != nullptr ? *nombre_fichero_u : u"");
}

// The options of one field. The defaults describe a required input file that opens the chooser by
// itself when empty, so an export names just what differs. Designated initialisers must follow the
// order of the members here, which matters when adding or moving one.
struct Campo
{
    // Null means that the field neither reads nor writes the recent-files store.
    const char* clave = nullptr;
    const WCHAR* fichero_obra = nullptr;
    // When set, the name is read, shown and given back relative to this directory.
    const WCHAR* directorio_base = nullptr;
    uint32_t tipo = vk_tipo_seleccion::entrada;
    qzbool puede_vacio = FALSO;
    qzbool falta_directorio = FALSO;
    qzbool abre_al_mostrar = CIERTO;
    qzbool pregunta_crear = CIERTO;
    qzbool pregunta_sobreescribir = CIERTO;
    uint32_t ancho = ancho_por_defecto;
    const WCHAR* filtro = nullptr;
    // Consumed by the builder: the text is freed or taken over and the caller's pointer nulled,
    // even if building fails for lack of a name.
    WCHAR** directorio_inicial = nullptr;
    // Read while building and written again on acceptance, so the caller's variable has to outlive
    // the panel's dialog.
    WCHAR** nombre = nullptr;
    EditText_t** edit = nullptr;
};

/// The keys of the recent-files store, or none without a key.
void claves(const char* clave, const WCHAR* fichero_obra, i_datos_panel_t* datos)
{
    // The key stays null, and the builder takes that as the sign not to load the store.
    if (clave == nullptr)
        return;
    // With a usable work file the entry is filed under the suffixed key plus that file's base
    // name, so each work file remembers its own last choice. A blank or invalid work file falls
    // back to the plain key with an empty second key.
    if (!vk::is_blank(fichero_obra) && qzdir_nombre_fichero_valido(fichero_obra) == CIERTO) {
        datos->clave.reset(nousar_formatea(sufijo_con_obra, clave));
        qzardir_directorio_y_nombre_base_fichero_UNICODE(fichero_obra, FALSO, nullptr, datos->clave2.out());
    } else {
        datos->clave.reset(cad_copia_cadena(clave));
        datos->clave2.reset(vk::copy_or_empty(u""));
    }
}

// Builds the field in a fixed order: data and keys, the bound edit, the last recorded name, the
// button and layout, and finally the handlers. All handlers share one heap-allocated data
// structure, which lives as long as the panel's component.
Panel_t* pnselfic_panel_nombre_generico(const Campo& o)
{
    if (o.nombre == nullptr) {
        // The start directory is consumed on this path too, so callers can treat it as gone
        // whatever the result.
        if (o.directorio_inicial != nullptr)
            widestr_nousar_destruye(o.directorio_inicial, vk_modulo, __LINE__);
        REPORT_TEXT("(nombre_fichero_in_out) != NULL");
        return nullptr;
    }
    auto* datos = vk::make<i_datos_panel_t>();
    claves(o.clave, o.fichero_obra, datos);
    // The filter and the base directory are copied, because the handlers use them long after the
    // caller's arguments may have disappeared.
    datos->filtro.reset(vk::copy_or_null(o.filtro));
    datos->directorio_defecto.reset(pnselfic_directorio_inicial(o.directorio_inicial, *o.nombre));
    datos->directorio_base.reset(vk::copy_or_null(o.directorio_base));
    // The field keeps a name of its own, never null, so that editing doesn't alter the caller's
    // text before the dialog is accepted.
    datos->nombre = o.directorio_base != nullptr
                        ? qzardir_ruta_absoluta_a_relativa(o.directorio_base, *o.nombre != nullptr ? *o.nombre : u"")
                        : vk::copy_or_empty(*o.nombre);
    // The edit holds the address of this member, so the data must not be moved or freed while the
    // edit exists.
    datos->edit = nousar_edittext_creaConDato_u("Nombre_Fichero", &datos->nombre, o.ancho);

    ArrPuntero registro = nullptr;
    // Has to come after the edit is created and the start directory set, since the last recorded
    // name changes both.
    if (datos->clave != nullptr) {
        registro = ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados();
        vk::OwnedWide ultimo;
        if (ultfichsel_ultimo_fichero_seleccionado_si_existe(registro, datos->clave, datos->clave2, ultimo.out()) ==
                CIERTO &&
            !vk::is_blank(ultimo))
            pnselfic_aplica_ultimo_fichero(datos->nombre, o.tipo, ultimo, datos->edit, datos->directorio_defecto);
    }

    // The handler receives the data and not a copy of the start directory, so it sees the one
    // adjusted from the store.
    Componente_t* boton =
        boton_creaIcono("Seleccion_Fichero", imagen_nousar_carga_recurso(icono_recurso_abrir, 0, vk_modulo, "abrir"),
                        vk::action_receiver<pnselfic_examinar>(o.tipo, datos));
    Panel_t* panel = panel_creaConDisposicion("Fichero_Salida", dispcaja_creaGrid(1, 2));
    panel_anadeEnGrid(panel, 0, 0, edittext_getComp(datos->edit));
    panel_anadeEnGrid(panel, 0, 1, boton);
    // The button keeps its width in column 1 and the edit in column 0 takes up the rest when the
    // panel is stretched.
    panel_setColumnaDeTamanoFijo(panel, 1);
    panel_alinear(panel, vk_alinea::expandido_horizontal);

    Componente_t* comp = panel_getComp(panel);
    // The chooser opens by itself only for a required field that starts without a name. A field
    // that may stay empty never does this, even if abre_al_mostrar asks for it.
    if (o.abre_al_mostrar == CIERTO && !tiene_texto(datos->nombre) && o.puede_vacio != CIERTO)
        vk::on_event<pnselfic_abre_seleccion_al_mostrar>(comp, vk_evento::mostrado, o.tipo, datos);
    // The base directory is passed as a plain pointer into the panel's data, valid for as long as
    // the panel is.
    vk::can_finish<pnselfic_se_puede_finalizar_panel>(comp, o.tipo, o.puede_vacio, o.falta_directorio, o.pregunta_crear,
                                                      o.pregunta_sobreescribir,
                                                      static_cast<const WCHAR*>(datos->directorio_base), datos->edit);
    // Attached to the edit, with the caller's address of the name and the loaded store bound in.
    // That address is used only when the dialog is accepted, well after this function has
    // returned.
    vk::on_event<pnselfic_actualiza_nombre_y_ultimos_ficheros>(edittext_getComp(datos->edit), vk_evento::aceptado,
                                                               o.tipo, datos, o.nombre, registro);
    // The store loaded above must still be there on acceptance, so it is tied to the panel's
    // component instead of being freed here. Without a key there is nothing to tie.
    if (registro != nullptr)
        rcpcomun_nousar_destruyeDatoAsociadoArray(comp, registro, ultfichsel_destruye);
    // From here on the component owns the data; nothing else in the builder frees it.
    comp_destruyeDato(comp, tipo_datos_panel, datos, pnselfic_destruye_datos_panel);
    if (o.edit != nullptr)
        *o.edit = datos->edit;
    return panel;
}

// The same options in ANSI text. It has no base directory and no falta_directorio, so ANSI fields
// are never relative and keep the wide builder's defaults for both.
struct CampoAnsi
{
    const char* clave = nullptr;
    const char* fichero_obra = nullptr;
    uint32_t tipo = vk_tipo_seleccion::entrada;
    qzbool puede_vacio = FALSO;
    qzbool abre_al_mostrar = CIERTO;
    qzbool pregunta_crear = CIERTO;
    qzbool pregunta_sobreescribir = CIERTO;
    uint32_t ancho = ancho_por_defecto;
    const char* filtro = nullptr;
    char** directorio_inicial = nullptr;
    char** nombre = nullptr;
    EditText_t** edit = nullptr;
};

/// The wide builder on a wide holder of the caller's name, which is copied
/// back into the caller's ANSI text once the wide name has been written.
Panel_t* pnselfic_panel_nombre_generico_ansi(const CampoAnsi& o)
{
    // Checked here as well, because the wide builder would only ever see the address of the wide
    // cell, which isn't null. The ANSI start directory is consumed just as the wide one would be.
    if (o.nombre == nullptr) {
        if (o.directorio_inicial != nullptr)
            qzarstr_destruye(o.directorio_inicial);
        REPORT_TEXT("(nombre_fichero_in_out) != NULL");
        return nullptr;
    }
    // The wide builder takes the start over, as it takes the caller's.
    WCHAR* inicio = nullptr;
    if (o.directorio_inicial != nullptr) {
        // The caller's text is freed as soon as it has been converted. The wide copy isn't freed
        // here, because the builder takes it over through its address.
        inicio = glifora2_ANSI_a_UNICODE(*o.directorio_inicial);
        qzarstr_destruye(o.directorio_inicial);
    }
    // These conversions last only until this function returns. That is enough, as the builder
    // copies the filter and derives its keys from the work file while it runs.
    const vk::Wide obra{o.fichero_obra};
    const vk::Wide filtro{o.filtro};
    // The cell is on the heap because the accept handlers write to it and read from it after this
    // function has returned; a local variable would be gone by then.
    auto** nombre_u = vk::make<WCHAR*>();
    *nombre_u = glifora2_ANSI_a_UNICODE(*o.nombre != nullptr ? *o.nombre : "");
    // Always requested, even when the caller doesn't want the edit, since the copy-back handler
    // has to be attached to it.
    EditText_t* edit = nullptr;
    Panel_t* panel =
        pnselfic_panel_nombre_generico({.clave = o.clave,
                                        .fichero_obra = obra,
                                        .tipo = o.tipo,
                                        .puede_vacio = o.puede_vacio,
                                        .abre_al_mostrar = o.abre_al_mostrar,
                                        .pregunta_crear = o.pregunta_crear,
                                        .pregunta_sobreescribir = o.pregunta_sobreescribir,
                                        .ancho = o.ancho,
                                        .filtro = filtro,
                                        .directorio_inicial = o.directorio_inicial != nullptr ? &inicio : nullptr,
                                        .nombre = nombre_u,
                                        .edit = &edit});
    // Added after the builder's own accept handler on the same edit. The copy depends on that
    // order: run first, it would hand back the name from before the dialog.
    vk::on_event<pnselfic_copia_nombre_a_ansi>(edittext_getComp(edit), vk_evento::aceptado, nombre_u, o.nombre);
    // The cell is freed with the panel, so both accept handlers can use it until then.
    comp_destruyeDato(panel_getComp(panel), tipo_nombre_u, nombre_u, pnselfic_destruye_nombre_u);
    if (o.edit != nullptr)
        *o.edit = edit;
    return panel;
}

} // namespace

// Input files.

Panel_t* pnselfic_panel_nombre_fichero_entrada(const char* filtro, char** directorio_inicial, char** nombre,
                                               EditText_t** edit)
{
    return pnselfic_panel_nombre_generico_ansi(
        {.filtro = filtro, .directorio_inicial = directorio_inicial, .nombre = nombre, .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_entrada_u(const WCHAR* filtro, WCHAR** directorio_inicial, WCHAR** nombre,
                                                 EditText_t** edit)
{
    // The two fixed values are the field's defaults: a name is required, and the chooser opens by
    // itself when there is none.
    return pnselfic_panel_nombre_fichero_entrada_ex(filtro, FALSO, CIERTO, directorio_inicial, nombre, edit);
}

Panel_t* pnselfic_panel_nombre_fichero_entrada_ex(const WCHAR* filtro, qzbool puede_vacio, qzbool abre_al_mostrar,
                                                  WCHAR** directorio_inicial, WCHAR** nombre, EditText_t** edit)
{
    return pnselfic_panel_nombre_generico({.puede_vacio = puede_vacio,
                                           .abre_al_mostrar = abre_al_mostrar,
                                           .filtro = filtro,
                                           .directorio_inicial = directorio_inicial,
                                           .nombre = nombre,
                                           .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_entrada_con_num_min_caracteres_u(const WCHAR* filtro, uint32_t ancho,
                                                                        WCHAR** directorio_inicial, WCHAR** nombre,
                                                                        EditText_t** edit)
{
    // The width goes to the edit in place of the default of 80; everything else is a plain
    // required input field.
    return pnselfic_panel_nombre_generico(
        {.ancho = ancho, .filtro = filtro, .directorio_inicial = directorio_inicial, .nombre = nombre, .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_entrada_ex_con_num_min_caracteres_u(const WCHAR* filtro, qzbool puede_vacio,
                                                                           qzbool abre_al_mostrar, uint32_t ancho,
                                                                           WCHAR** directorio_inicial, WCHAR** nombre,
                                                                           EditText_t** edit)
{
    return pnselfic_panel_nombre_generico({.puede_vacio = puede_vacio,
                                           .abre_al_mostrar = abre_al_mostrar,
                                           .ancho = ancho,
                                           .filtro = filtro,
                                           .directorio_inicial = directorio_inicial,
                                           .nombre = nombre,
                                           .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_entrada_relativa(const WCHAR* directorio_base, const WCHAR* filtro,
                                                        qzbool puede_vacio, qzbool abre_al_mostrar,
                                                        WCHAR** directorio_inicial, WCHAR** nombre, EditText_t** edit)
{
    // The one export that sets a base directory. The caller's name is turned into a relative one
    // for display and comes back relative on acceptance, while the chooser still works with
    // absolute paths.
    return pnselfic_panel_nombre_generico({.directorio_base = directorio_base,
                                           .puede_vacio = puede_vacio,
                                           .abre_al_mostrar = abre_al_mostrar,
                                           .filtro = filtro,
                                           .directorio_inicial = directorio_inicial,
                                           .nombre = nombre,
                                           .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros(const char* clave, const char* filtro,
                                                                    char** directorio_inicial, char** nombre,
                                                                    EditText_t** edit)
{
    // No work file is passed, so the last choice is filed under the plain key with an empty second
    // key and shared by all work files.
    return pnselfic_panel_nombre_generico_ansi(
        {.clave = clave, .filtro = filtro, .directorio_inicial = directorio_inicial, .nombre = nombre, .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros_u(const char* clave, const WCHAR* filtro,
                                                                      WCHAR** directorio_inicial, WCHAR** nombre,
                                                                      EditText_t** edit)
{
    return pnselfic_panel_nombre_generico(
        {.clave = clave, .filtro = filtro, .directorio_inicial = directorio_inicial, .nombre = nombre, .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros_ex(const char* clave, const WCHAR* filtro,
                                                                       qzbool puede_vacio, qzbool abre_al_mostrar,
                                                                       WCHAR** directorio_inicial, WCHAR** nombre,
                                                                       EditText_t** edit)
{
    return pnselfic_panel_nombre_generico({.clave = clave,
                                           .puede_vacio = puede_vacio,
                                           .abre_al_mostrar = abre_al_mostrar,
                                           .filtro = filtro,
                                           .directorio_inicial = directorio_inicial,
                                           .nombre = nombre,
                                           .edit = edit});
}

// Output files.

Panel_t* pnselfic_panel_nombre_fichero_salida(const char* filtro, char** directorio_inicial, char** nombre,
                                              EditText_t** edit)
{
    // Only the type differs from the input variant. The question before overwriting stays on by
    // default.
    return pnselfic_panel_nombre_generico_ansi({.tipo = vk_tipo_seleccion::salida,
                                                .filtro = filtro,
                                                .directorio_inicial = directorio_inicial,
                                                .nombre = nombre,
                                                .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_salida_u(const WCHAR* filtro, WCHAR** directorio_inicial, WCHAR** nombre,
                                                EditText_t** edit)
{
    // The fixed values are, in order: a name is required, the chooser opens by itself, and
    // overwriting is asked about.
    return pnselfic_panel_nombre_fichero_salida_u_ex(filtro, FALSO, CIERTO, CIERTO, directorio_inicial, nombre, edit);
}

Panel_t* pnselfic_panel_nombre_fichero_salida_u_ex(const WCHAR* filtro, qzbool puede_vacio, qzbool abre_al_mostrar,
                                                   qzbool pregunta_sobreescribir, WCHAR** directorio_inicial,
                                                   WCHAR** nombre, EditText_t** edit)
{
    return pnselfic_panel_nombre_generico({.tipo = vk_tipo_seleccion::salida,
                                           .puede_vacio = puede_vacio,
                                           .abre_al_mostrar = abre_al_mostrar,
                                           .pregunta_sobreescribir = pregunta_sobreescribir,
                                           .filtro = filtro,
                                           .directorio_inicial = directorio_inicial,
                                           .nombre = nombre,
                                           .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros(const char* clave, const char* fichero_obra,
                                                                   const char* filtro, char** directorio_inicial,
                                                                   char** nombre, EditText_t** edit)
{
    // An empty name is accepted here, so the chooser never opens by itself. The wide variant below
    // keeps the default, which requires a name.
    return pnselfic_panel_nombre_generico_ansi({.clave = clave,
                                                .fichero_obra = fichero_obra,
                                                .tipo = vk_tipo_seleccion::salida,
                                                .puede_vacio = CIERTO,
                                                .filtro = filtro,
                                                .directorio_inicial = directorio_inicial,
                                                .nombre = nombre,
                                                .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(const char* clave, const WCHAR* fichero_obra,
                                                                     const WCHAR* filtro, WCHAR** directorio_inicial,
                                                                     WCHAR** nombre, EditText_t** edit)
{
    return pnselfic_panel_nombre_generico({.clave = clave,
                                           .fichero_obra = fichero_obra,
                                           .tipo = vk_tipo_seleccion::salida,
                                           .filtro = filtro,
                                           .directorio_inicial = directorio_inicial,
                                           .nombre = nombre,
                                           .edit = edit});
}

Panel_t* pnselfic_panel_nombre_fic_salida_con_ultimos_ficheros_u_ex(const char* clave, const WCHAR* fichero_obra,
                                                                    const WCHAR* filtro, qzbool puede_vacio,
                                                                    qzbool abre_al_mostrar, WCHAR** directorio_inicial,
                                                                    WCHAR** nombre, EditText_t** edit)
{
    // The question before overwriting can't be changed through this export and stays on.
    return pnselfic_panel_nombre_generico({.clave = clave,
                                           .fichero_obra = fichero_obra,
                                           .tipo = vk_tipo_seleccion::salida,
                                           .puede_vacio = puede_vacio,
                                           .abre_al_mostrar = abre_al_mostrar,
                                           .filtro = filtro,
                                           .directorio_inicial = directorio_inicial,
                                           .nombre = nombre,
                                           .edit = edit});
}

// Directories.

Panel_t* pnselfic_panel_nombre_directorio_con_ultimos_ficheros(const char* clave, const char* fichero_obra,
                                                               char** directorio_inicial, char** nombre)
{
    // The holder lives until the return, which is enough because the ANSI builder converts the
    // filter again and the wide builder copies that conversion.
    const vk::Ansi filtro{filtro_directorios};
    return pnselfic_panel_nombre_generico_ansi({.clave = clave,
                                                .fichero_obra = fichero_obra,
                                                .tipo = vk_tipo_seleccion::directorio,
                                                .filtro = filtro,
                                                .directorio_inicial = directorio_inicial,
                                                .nombre = nombre});
}

Panel_t* pnselfic_panel_nombre_directorio_con_ultimos_ficheros_u(const char* clave, const WCHAR* fichero_obra,
                                                                 WCHAR** directorio_inicial, WCHAR** nombre)
{
    // The edit isn't given back, so callers can follow the name only through their own variable
    // once the dialog is accepted.
    return pnselfic_panel_nombre_generico({.clave = clave,
                                           .fichero_obra = fichero_obra,
                                           .tipo = vk_tipo_seleccion::directorio,
                                           .filtro = filtro_directorios,
                                           .directorio_inicial = directorio_inicial,
                                           .nombre = nombre});
}

Panel_t* pnselfic_panel_nombre_directorio_u(const char* clave, WCHAR** nombre, EditText_t** edit)
{
    // Without a start directory from the caller, the chooser starts from the name's directory or
    // the export directory, unless an existing recorded directory replaces it. The edit is 60 wide
    // instead of 80.
    return pnselfic_panel_nombre_generico({.clave = clave,
                                           .tipo = vk_tipo_seleccion::directorio,
                                           .ancho = ancho_directorio,
                                           .filtro = filtro_directorios,
                                           .nombre = nombre,
                                           .edit = edit});
}

Panel_t* pnselfic_panel_nombre_directorio_ex_u(const char* clave, WCHAR** nombre, qzbool puede_vacio,
                                               qzbool falta_directorio, qzbool abre_al_mostrar, qzbool pregunta_crear,
                                               uint32_t ancho, EditText_t** edit)
{
    // The only export that exposes falta_directorio and the question before creating a directory;
    // both are passed on to the check on OK. A null key is allowed and leaves the store out.
    return pnselfic_panel_nombre_generico({.clave = clave,
                                           .tipo = vk_tipo_seleccion::directorio,
                                           .puede_vacio = puede_vacio,
                                           .falta_directorio = falta_directorio,
                                           .abre_al_mostrar = abre_al_mostrar,
                                           .pregunta_crear = pregunta_crear,
                                           .ancho = ancho,
                                           .filtro = filtro_directorios,
                                           .nombre = nombre,
                                           .edit = edit});
}
