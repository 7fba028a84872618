// The text-file editor: a text area bound to one file, read and written
// whole as bytes.
//
// The record remembers the text it loaded and whether the user has edited
// since, so that a file nobody touched is never rewritten or deleted, whatever
// it holds (zero bytes, line ends of any kind), and so that the empty area a
// save leaves behind is not taken for a text the user emptied.
#include "vormika/edfictxt.h"
#include "vormika/compedit.h"

#include "files/compedit_interno.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/fundal2.h"
#include "platform/qzardir.h"
#include "platform/qzario.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <cstring>
#include <optional>
#include <string>

VK_MODULO("edfictxt (VORMIKA.DLL)")

namespace {

constexpr uint32_t tamanyo_maximo = 60000;
constexpr uint32_t filas_area = 4;
constexpr uint32_t columnas_area = 60;
constexpr uint32_t filas_ventana = 20;
constexpr uint32_t columnas_ventana = 80;
constexpr qzbool con_dialogo = 1;
constexpr int32_t hecho = 0;
/// Source-control drives: the working one, and the one of released versions.
constexpr uint32_t unidad_trabajo = 1;
constexpr uint32_t unidad_calle = 2;

constexpr const WCHAR* tooltip_edicion = u"Editar fichero en ventana nueva.";
constexpr const WCHAR* tooltip_get = u"Obtener la última versión del fichero en el SourceSafe (Get)";
constexpr const WCHAR* tooltip_check_out = u"Bloquear el fichero en el SourceSafe (Check-Out)";
constexpr const WCHAR* formato_titulo = u"Edición del fichero %s";
constexpr const WCHAR* texto_vacio = u"El texto está vacio.";

} // namespace

struct edicion_t
{
    vk::OwnedAnsi path;
    edfictxt_fnc_control_versiones_t fnc_get = nullptr;
    edfictxt_fnc_control_versiones_t fnc_check_out = nullptr;
    qzbool compilar = FALSO;
    Componente_t* edit = nullptr;
    Panel_t* panel_edicion = nullptr;
    Componente_t* texto_cabecera = nullptr;
    Componente_t* boton_get = nullptr;
    Componente_t* boton_edicion = nullptr;
    Componente_t* boton_check_out = nullptr;
    Componente_t* boton_compilar = nullptr;

    /// The text the area received from the file, and whether the user has
    /// edited since it was loaded or the area emptied by a save.
    std::string texto_cargado;
    bool editado = false;
    bool vaciado_al_guardar = false;
    /// The file could not be read as a text (too long, or unreadable): the
    /// area shows nothing and the file is never written over.
    bool rechazado = false;
};

VK_TYPE_TAG(edicion_t);

namespace {

edicion_t* edfictxt_crea_edicion(Componente_t* edit, Panel_t* panel_edicion, Componente_t* texto_cabecera,
                                 edfictxt_fnc_control_versiones_t fnc_get,
                                 edfictxt_fnc_control_versiones_t fnc_check_out, qzbool compilar)
{
    auto* edicion = vk::make<edicion_t>();
    edicion->path.reset(cad_copia_cadena(""));
    edicion->edit = edit;
    edicion->panel_edicion = panel_edicion;
    edicion->texto_cabecera = texto_cabecera;
    edicion->fnc_get = fnc_get;
    edicion->fnc_check_out = fnc_check_out;
    edicion->compilar = compilar;
    return edicion;
}

bool se_puede_escribir(const edicion_t* edicion)
{
    return !edicion->rechazado && qzdir_se_puede_escribir(edicion->path) == CIERTO;
}

// The file's text up to its first zero byte; none for a file that cannot be
// read or is too long to edit here.
std::optional<std::string> edfictxt_lee_texto_fichero(const char* ruta)
{
    if (qzdir_existe_fichero(ruta) != CIERTO) {
        const std::string mensaje = std::string("qzdir_existe_fichero(ruta): ") + ruta;
        REPORT_MESSAGE(mensaje.c_str());
        return std::nullopt;
    }
    FicheroLc_t* fichero = f_lc_fopen(ruta, "rb");
    if (fichero == nullptr)
        return std::nullopt;
    const uint32_t tamanyo = qzdir_longitud_fichero_puntero(fichero);
    std::optional<std::string> texto(std::in_place);
    if (tamanyo >= tamanyo_maximo) {
        REPORT_MESSAGE((std::string("tamanyo < 60000: ") + ruta).c_str());
        texto.reset();
    } else if (tamanyo > 0) {
        texto->resize(tamanyo);
        texto->resize(f_lc_fread(texto->data(), 1, tamanyo, fichero));
        texto->resize(std::strlen(texto->c_str()));
    }
    lc_fclose(&fichero);
    return texto;
}

/// Writes the whole text; a write the machine refuses leaves the file as it
/// was, and the editor has no message for it.
void edfictxt_graba_texto_fichero(const char* ruta, const std::string& texto)
{
    FicheroLc_t* fichero = f_lc_fopen(ruta, "wb");
    if (fichero == nullptr)
        return;
    f_lc_fwrite(texto.data(), 1, texto.size(), fichero);
    lc_fclose(&fichero);
}

/// Writes the area's text when it differs from the file's.
void edfictxt_graba_si_cambia(edicion_t* edicion, const std::string& texto)
{
    if (qzdir_existe_fichero(edicion->path) == CIERTO && edfictxt_lee_texto_fichero(edicion->path) == texto)
        return;
    edfictxt_graba_texto_fichero(edicion->path, texto);
}

/// The area's text, unless the user has left it as it was loaded or as a
/// save emptied it: then there is nothing to save.
bool hay_texto_que_guardar(const edicion_t* edicion, std::string& texto)
{
    texto = comp_getTexto(edicion->edit);
    if (edicion->editado)
        return true;
    if (edicion->vaciado_al_guardar)
        return false;
    return texto != edicion->texto_cargado;
}

/// Deletes the file of a text the user emptied, or writes a changed text;
/// nothing for a file that cannot be written or a text left as it was.
void guarda_texto(edicion_t* edicion)
{
    std::string texto;
    if (!se_puede_escribir(edicion) || !hay_texto_que_guardar(edicion, texto))
        return;
    if (texto.empty())
        qzdir_borra_fichero_si_existe(edicion->path);
    else
        edfictxt_graba_si_cambia(edicion, texto);
}

void muestra_texto(edicion_t* edicion, const std::string& texto)
{
    comp_setTexto(edicion->edit, texto.c_str());
    edicion->texto_cargado = texto;
    edicion->editado = false;
    edicion->vaciado_al_guardar = false;
}

void edfictxt_carga_fichero_en_edit(edicion_t* edicion)
{
    const std::optional<std::string> texto =
        qzdir_existe_fichero(edicion->path) == CIERTO ? edfictxt_lee_texto_fichero(edicion->path) : std::string();
    muestra_texto(edicion, texto.value_or(std::string()));
    edicion->rechazado = !texto.has_value();
}

// The user typed in the area (code changes come before the flags are set
// again, so they do not count).
void texto_cambiado(Evento_t*, edicion_t* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    edicion->editado = true;
}

bool edfictxt_esta_en_control_de_versiones(const char* path)
{
    // Only a drive letter and its colon open a path; a colon further on is
    // part of a name.
    const bool con_unidad = path[0] != 0 && path[1] == ':';
    const char* path_sin_unidad = con_unidad ? path + 2 : path;
    REQUIRE_OR(path_sin_unidad[0] == '\\' || path_sin_unidad[0] == '/', false);
    const char* unidad = subred_nombre_unidad(subred_es_version_de_calle() == CIERTO ? unidad_calle : unidad_trabajo);
    if (unidad == nullptr)
        return false;
    const vk::OwnedAnsi unida{qzdir_concatena_directorios(unidad, path_sin_unidad)};
    return qzdir_existe_fichero(unida) == CIERTO;
}

void muestra(Componente_t* boton, bool visible)
{
    if (boton != nullptr)
        comp_set_visible_and_resize(boton, visible ? CIERTO : FALSO);
}

void edfictxt_asigna_fichero(edicion_t* edicion, const char* path, edfictxt_fnc_control_versiones_t fnc_get,
                             edfictxt_fnc_control_versiones_t fnc_check_out, qzbool compilar)
{
    edicion->path.reset(cad_copia_cadena(path));
    edicion->fnc_get = fnc_get;
    edicion->fnc_check_out = fnc_check_out;
    edicion->compilar = compilar;
    if (qzdir_existe_fichero(path) == CIERTO) {
        // Locked is what the file system says of this file: whether the file
        // bound before was refused has no say in it.
        const bool bloqueado = edfictxt_esta_en_control_de_versiones(path) && qzdir_se_puede_escribir(path) != CIERTO;
        muestra(edicion->boton_get, bloqueado && fnc_get != nullptr);
        muestra(edicion->boton_check_out, bloqueado && fnc_check_out != nullptr);
        muestra(edicion->boton_compilar, compilar == CIERTO);
    } else {
        muestra(edicion->boton_get, false);
        muestra(edicion->boton_check_out, false);
        muestra(edicion->boton_compilar, false);
    }
    muestra(edicion->boton_edicion, true);
    const vk::OwnedAnsi nombre{qzdir_nombre_y_ext_fichero(path)};
    comp_setTextoYRedimensiona_u(edicion->texto_cabecera, vk::Wide{nombre});
}

void edfictxt_graba_antes_de_compilar(Evento_t* evento, edicion_t* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    REQUIRE_NOT_NULL(edicion->edit);
    if (!se_puede_escribir(edicion))
        return;
    std::string texto;
    if (!hay_texto_que_guardar(edicion, texto))
        return;
    if (texto.empty()) {
        dlgavis_informacion_u(dialogo_getDialogoAccion(evento), texto_vacio);
        qzdir_borra_fichero_si_existe(edicion->path);
        evtaccion_noContinuarEncadenamiento(evento);
        return;
    }
    // A write the machine refuses leaves the file as it was, and the check
    // runs on that, as it does on a file that cannot be written.
    edfictxt_graba_si_cambia(edicion, texto);
}

char* edfictxt_dame_path(void* dato)
{
    auto* edicion = static_cast<edicion_t*>(dato);
    REQUIRE_NOT_NULL_OR(edicion, nullptr);
    return cad_copia_cadena(edicion->path);
}

void edfictxt_get(Evento_t* evento, edicion_t* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    REQUIRE_NOT_NULL(edicion->fnc_get);
    if (edicion->fnc_get(dialogo_getDialogoAccion(evento), con_dialogo, edicion->path) == hecho &&
        edicion->edit != nullptr)
        edfictxt_carga_fichero_en_edit(edicion);
}

void edfictxt_check_out(Evento_t* evento, edicion_t* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    REQUIRE_NOT_NULL(edicion->fnc_check_out);
    if (edicion->fnc_check_out(dialogo_getDialogoAccion(evento), con_dialogo, edicion->path) != hecho)
        return;
    REQUIRE(qzdir_se_puede_escribir(edicion->path));
    edfictxt_carga_fichero_en_edit(edicion);
    edittext_setSoloLectura(edicion->edit, se_puede_escribir(edicion) ? FALSO : CIERTO);
    muestra(edicion->boton_check_out, false);
    muestra(edicion->boton_edicion, true);
}

Panel_t* edfictxt_crea_panel_ventana(bool editable, char** texto_editar)
{
    Panel_t* panel = panel_crea("edicion");
    Componente_t* area = nullptr;
    if (editable) {
        area = nousar_edittext_creaAreaTextoConDato("edicion", texto_editar, filas_ventana, columnas_ventana,
                                                    vk_barras::ambas);
    } else {
        REQUIRE_NOT_NULL_OR(*texto_editar, panel);
        area = edittext_creaAreaTextoSoloLectura("edicion", *texto_editar, filas_ventana, columnas_ventana,
                                                 vk_barras::ambas);
    }
    panel_anade(panel, area);
    panel_setSeparacionColumna(panel, 0, 1, 1);
    panel_setSeparacionFila(panel, 0, 1, 1);
    return panel;
}

void edfictxt_edita_en_ventana(Evento_t* evento, edicion_t* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    const bool editable = !edicion->rechazado && qzdir_tiene_permiso_escritura_fichero(edicion->path) == CIERTO;
    const vk::OwnedAnsi nombre{qzdir_nombre_y_ext_fichero(edicion->path)};
    const vk::OwnedWide titulo = vk::formatted(formato_titulo, vk::Wide{nombre}.get());
    char* texto_editar = comp_getTexto_copia(edicion->edit);
    Panel_t* panel = edfictxt_crea_panel_ventana(editable, &texto_editar);
    const uint32_t aceptado =
        dlgokcan_lanzaDialogoCambios("edicion", dialogo_getDialogoAccion(evento), titulo, panel, CIERTO);
    // A read-only file takes nothing back, whatever the window answered.
    if (aceptado == vk_respuesta_aceptar && editable) {
        comp_setTexto(edicion->edit, texto_editar);
        edicion->editado = true;
        edicion->vaciado_al_guardar = false;
    }
    qzarstr_destruye(&texto_editar);
}

Componente_t* boton_icono(const char* nombre, vk_func_icono_t icono, const char* recurso, const WCHAR* tooltip,
                          ReceptorAccion_t* receptor)
{
    Componente_t* boton = boton_creaIcono(nombre, imagen_nousar_carga_recurso(icono, 0, vk_modulo, recurso), receptor);
    comp_setToolTip_u(boton, tooltip);
    return boton;
}

Panel_t* edfictxt_crea_cabecera(edicion_t* edicion, ReceptorAccion_t* antes_de_compilar)
{
    Panel_t* cabeza = panel_creaConDisposicion("cabeza", dispcaja_creaCajaHorizontal());
    panel_anade(cabeza, edicion->texto_cabecera);
    if (edicion->edit != nullptr) {
        edicion->boton_edicion = boton_icono("edicion", icono_recurso_editar, "editar", tooltip_edicion,
                                             vk::action_receiver<edfictxt_edita_en_ventana>(edicion));
        panel_anade(cabeza, edicion->boton_edicion);
    }
    edicion->boton_compilar = nousar_compedit_boton_compilar(antes_de_compilar, edfictxt_dame_path, edicion, FALSO);
    panel_anade(cabeza, edicion->boton_compilar);
    edicion->boton_get =
        boton_icono("get", icono_recurso_get, "get", tooltip_get, vk::action_receiver<edfictxt_get>(edicion));
    panel_anade(cabeza, edicion->boton_get);
    edicion->boton_check_out = boton_icono("checkout", icono_recurso_checkout, "checkout", tooltip_check_out,
                                           vk::action_receiver<edfictxt_check_out>(edicion));
    panel_anade(cabeza, edicion->boton_check_out);
    // Nothing to get, check out or compile until a file is bound.
    muestra(edicion->boton_get, false);
    muestra(edicion->boton_check_out, false);
    muestra(edicion->boton_compilar, false);
    panel_setSeparacionColumna(cabeza, 0, 1, 2);
    panel_setSeparacionColumna(cabeza, 1, 2, 1);
    panel_setSeparacionColumna(cabeza, 2, 1, 1);
    panel_setSeparacionColumna(cabeza, 3, 1, 1);
    if (edicion->boton_edicion != nullptr)
        panel_setSeparacionColumna(cabeza, 4, 1, 1);
    // The name and its buttons side by side, at their own sizes.
    panel_alinearPegado(cabeza, vk_alinea::izquierda);
    return cabeza;
}

} // namespace

Panel_t* edfictxt_panelEditIndividual(edicion_t** edicion)
{
    REQUIRE_NOT_NULL_OR(edicion, nullptr);
    Panel_t* panel = panel_creaConDisposicion("edit", dispborde_creaDisposicionEnBordes());
    Componente_t* area = edittext_creaAreaTextoSoloLectura("edit", "", filas_area, columnas_area, vk_barras::ambas);
    edittext_setSoloLectura(area, FALSO);
    panel_anadeEnBorde(panel, area, vk_borde::centro);
    Componente_t* cabecera = sttext_crea_u(u"", vk_justifica::izquierda);
    *edicion = edfictxt_crea_edicion(area, nullptr, cabecera, nullptr, nullptr, FALSO);
    vk::on_event<texto_cambiado>(area, vk_evento::cambio_datos, *edicion);
    panel_anadeEnBorde(panel,
                       panel_getComp(edfictxt_crea_cabecera(
                           *edicion, vk::action_receiver<edfictxt_graba_antes_de_compilar>(*edicion))),
                       vk_borde::norte);
    return panel;
}

void edfictxt_edicion_leeFichero(const char* path, edfictxt_fnc_control_versiones_t fnc_get,
                                 edfictxt_fnc_control_versiones_t fnc_check_out, qzbool compilar, edicion_t* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    REQUIRE_NULL(edicion->panel_edicion);
    REQUIRE_NOT_NULL(path);
    edfictxt_asigna_fichero(edicion, path, fnc_get, fnc_check_out, compilar);
    edfictxt_carga_fichero_en_edit(edicion);
    edittext_setSoloLectura(edicion->edit, se_puede_escribir(edicion) ? FALSO : CIERTO);
}

void edfictxt_edicion_guardaFichero(edicion_t* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    guarda_texto(edicion);
    comp_setTexto(edicion->edit, "");
    edicion->texto_cargado.clear();
    edicion->editado = false;
    edicion->vaciado_al_guardar = true;
}

void edfictxt_seleccionaFragmento(edicion_t* edicion, uint32_t inicio, uint32_t longitud)
{
    REQUIRE_NOT_NULL(edicion);
    edittext_seleccionaFragmento(edicion->edit, inicio, longitud);
    comp_setFoco(edicion->edit);
}

void edfictxt_seleccionaLinea(edicion_t* edicion, uint32_t linea)
{
    REQUIRE_NOT_NULL(edicion);
    edittext_seleccionaLinea(edicion->edit, linea);
    comp_setFoco(edicion->edit);
}

void edfictxt_destruye(edicion_t** edicion)
{
    REQUIRE_NOT_NULL(edicion);
    vk::destroy(edicion);
}

namespace vk::edfictxt {

const char* tipo_edicion()
{
    return vk::type_tag<edicion_t>::value;
}

void destruye_atado(void** dato)
{
    vk::destroy_erased<edicion_t>(dato);
}

} // namespace vk::edfictxt
