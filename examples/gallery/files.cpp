// The files page: the file panel over a small tree of sample projects that
// the page makes in the temporary directory, with its own drives, desktop,
// documents, quick-access list and recent directories, so that browsing
// never touches the machine's own directories. Picking a project file shows
// its path under the panel.
#include "examples/gallery/pages.h"

#include "vormika/pnldir.h"
#include "vormika/pnlfich.h"
#include "vormika/pnlfichaux.h"
#include "vormika/pnpanel.h"
#include "vormika/pnseldir.h"

#include "platform/fundal.h"
#include "platform/qzarbin.h"
#include "platform/qzardir.h"
#include "platform/qzarmem.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/rellamo.h"
#include "platform/velkit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const WCHAR* id_galeria = u"galeria";

/// The directory the page's field edits; written when the page is accepted.
WCHAR* directorio_entregas = nullptr;
/// Shows the directory last chosen with the button.
Componente_t* texto_elegido = nullptr;

fs::path raiz_muestras()
{
    const char* tmp = std::getenv("TMPDIR");
    return fs::path(tmp != nullptr && tmp[0] != 0 ? tmp : "/tmp") / "vormika-gallery-files";
}

std::u16string w(const fs::path& p)
{
    const std::string s = p.string();
    return std::u16string(s.begin(), s.end());
}

void proyecto(const fs::path& dir, const char* fichero)
{
    fs::create_directories(dir);
    std::ofstream(dir / fichero) << "sample\n";
}

/// A project file as the sample program writes it: its header, then the
/// project's description and the country it is built in.
void obra(const fs::path& dir, const char* fichero, const char16_t* descripcion, uint32_t pais, const char* version,
          int dias)
{
    fs::create_directories(dir);
    qzarsave_flujo_t datos = qzarsave_crea_escritura();
    qzarsave_graba_cadena_u(descripcion, datos);
    qzarsave_graba_ulong(pais, datos);
    qzarbin_graba_fichero_u(w(dir / fichero).c_str(), version, "2", 0, datos);
    qzarsave_libera(&datos);
    fs::last_write_time(dir / fichero, fs::file_time_type::clock::now() - std::chrono::hours(24 * dias));
}

/// The sample tree, its places, and a quick-access list that points into it.
void prepara_muestras()
{
    const fs::path r = raiz_muestras();
    const fs::path disco = r / "disco";
    const fs::path puente = disco / "Proyectos" / "Puente norte";
    obra(puente / "calculos", "tablero.qzr", u"Deck, spans of 35 m", vk_pais::espanya, "2024.1", 3);
    obra(puente / "calculos", "pilas.qzr", u"Piers and foundations", vk_pais::espanya, "2024.1", 12);
    obra(puente / "calculos", "estribos.qzr", u"Abutments, Porto section", vk_pais::portugal, "2023.4", 40);
    obra(puente / "calculos", "barandilla.qzr", u"Handrail", vk_pais::espanya, "2024.2-beta1", 1);
    {
        qzarsave_flujo_t datos = qzarsave_crea_escritura();
        qzarsave_graba_cadena_u(u"Cut short while saving", datos);
        qzarbin_graba_fichero_u(w(puente / "calculos" / "revision.qzr").c_str(), "2024.1", "1", 0, datos);
        qzarsave_libera(&datos);
    }
    proyecto(puente / "planos", "alzado.dwg");
    obra(disco / "Proyectos" / "Nave industrial" / "estructura", "porticos.qzr", u"Portal frames", vk_pais::francia,
         "2024.1", 7);
    obra(disco / "Proyectos" / "Edificio Sur", "forjados.qzr", u"Floor slabs", vk_pais::espanya, "2022.3", 200);
    proyecto(disco / "Normativa", "cargas.pdf");
    proyecto(r / "Escritorio" / "Entregas", "lista.txt");
    proyecto(r / "Documentos" / "Informes", "informe.txt");

    fs::create_directories(r / "cd");
    fs::create_directories(r / "usb");
    const std::u16string disco_w = w(disco), cd_w = w(r / "cd"), usb_w = w(r / "usb");
    const WCHAR* rutas[] = {disco_w.c_str(), cd_w.c_str(), usb_w.c_str()};
    const uint32_t tipos[] = {vk_tipo_unidad::fija, vk_tipo_unidad::cdrom, vk_tipo_unidad::memoria_usb};
    qzardir_prueba_define_unidades(rutas, tipos, 3);
    setenv("XDG_DESKTOP_DIR", (r / "Escritorio").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (r / "Documentos").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (r / "config").c_str(), 1);

    ArrCADENA_u accesos = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(accesos, w(disco / "Proyectos" / "Puente norte").c_str());
    arr_AppendCADENA_u(accesos, w(disco / "Normativa").c_str());
    WCHAR* fichero = fichconf_dame_ruta_fichero_en_directorio_configuracion(u"quick_access_dir.txt");
    lc_Graba_Array_u_FicheroTxt_u(accesos, fichero);
    widestr_nousar_destruye(&fichero, "gallery", __LINE__);
    arr_DestruyeCADENA_u(&accesos);
}

/// The description of a sample project, and its country.
/// A file whose data end too soon makes the read of its country throw; the
/// list then shows it as one that cannot be chosen.
WCHAR* describe(void*, qzarsave_flujo_t flujo, pnlfich_datos_obra_t* datos)
{
    struct Texto
    {
        ~Texto() { widestr_nousar_destruye(&t, "gallery", __LINE__); }
        WCHAR* t;
    } descripcion{qzarsave_lee_cadena_u(flujo)};
    pnlfich_set_pais_datos_obra(datos, qzarsave_lee_ulong(flujo));
    return std::exchange(descripcion.t, nullptr);
}

/// The file list of the panel, and the text that shows the project picked.
pnlfich_control_archivos_t* lista_obras = nullptr;
Componente_t* obra_elegida = nullptr;

void muestra_obra()
{
    // The list runs this before its first listing too, while it is built.
    if (lista_obras == nullptr || obra_elegida == nullptr)
        return;
    const WCHAR* dir = pnlFich_get_directorio_fichero_seleccionado(lista_obras);
    const WCHAR* nombre = pnlFich_get_nombre_base_fichero_seleccionado(lista_obras);
    const std::u16string texto = dir != nullptr && nombre != nullptr ? std::u16string(dir) + nombre : u"(none)";
    comp_setTexto_u(obra_elegida, (u"Project: " + texto).c_str());
}

// The list's callback on a new selection.
void* al_elegir_obra(bloque_parametros_t*)
{
    muestra_obra();
    return nullptr;
}

// The drive selector's callback: it comes with two data, the drive box in
// the second of the block's 8-byte slots.
void* cambio_unidad(bloque_parametros_t* bloque)
{
    void* caja = nullptr;
    std::memcpy(&caja, qzarspy_bloque_bytes(bloque) + sizeof(void*), sizeof caja);
    comp_setTexto_u(texto_elegido, pnseldir_unidad_seleccionada(static_cast<CajaSeleccion_t*>(caja)));
    return nullptr;
}

Panel_t* panel_obras()
{
    // A panel built before (the page opened again) is gone with its list.
    lista_obras = nullptr;
    obra_elegida = nullptr;
    ArrCADENA_u filtros = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(filtros, u"*.qzr");
    const fs::path calculos = raiz_muestras() / "disco" / "Proyectos" / "Puente norte" / "calculos";
    Tree_t* tree = nullptr;
    Panel_t* panel = pnlFich_panel_arbol_directorios_y_lista_archivos(
        nullptr, w(calculos / "pilas.qzr").c_str(), filtros, CIERTO, FALSO, nullptr, CIERTO, u"Project", FALSO, nullptr,
        describe, nullptr, CIERTO, CIERTO, CIERTO, FALSO, nullptr, nullptr,
        callback_nousar_crea(al_elegir_obra, nullptr), nullptr, nullptr, 380, 260, 520, 260, vk_borde::centro, FALSO,
        nullptr, nullptr, &lista_obras, &tree, nullptr);
    arr_DestruyeCADENA_u(&filtros);
    pnlFich_desplegarUnaRama_u(tree, w(calculos).c_str());
    pnlFich_actualiza_lista_archivos_u(lista_obras, w(calculos).c_str());
    obra_elegida = sttext_creaSimple_u(u"");
    muestra_obra();
    pnpanel_pon_titulo_a_panel_u(u"Project files", &panel);
    return pnpanel_crea_en_bordes_2_centro_sur("obras", panel, pnpanel_encapsula(obra_elegida, vk_alinea::izquierda),
                                               pnpanel_margen_celdas::entre_celdas);
}

/// The selector with a button to a program directory that does not exist
/// yet, so that the page can show the offer to create it.
void elige_directorio(Evento_t* evento, bloque_parametros_t*)
{
    WCHAR* elegido = nullptr;
    const fs::path r = raiz_muestras();
    if (pnSelDir_LanzaSeleccionDirectorio_conDirInstalacion(
            dialogo_getDialogoAccion(evento), u"Choose a directory", w(r / "disco" / "Proyectos").c_str(),
            w(r / "disco" / "Programa" / "datos").c_str(), &elegido, FALSO) == CIERTO)
        comp_setTexto_u(texto_elegido, elegido);
    widestr_nousar_destruye(&elegido, "gallery", __LINE__);
}

Panel_t* selector_y_campo()
{
    Panel_t* panel = panel_creaConDisposicion("selector", dispcaja_creaCajaVertical());
    if (directorio_entregas == nullptr)
        directorio_entregas =
            widestr_nousar_copia(w(raiz_muestras() / "disco" / "Entregas" / "2024").c_str(), "gallery", __LINE__);
    panel_anade(panel, panel_getComp(pnldir_panel_edicion_directorio_idioma_u(
                           u"Delivery directory", u"Choose the delivery directory", msidioma_dame_idioma(),
                           &directorio_entregas, 50, nullptr)));
    Panel_t* fila = panel_creaConDisposicion("elegir", dispcaja_creaCajaHorizontal());
    panel_anade(fila, boton_crea_u("elegir", u"Choose a directory…", rcpaccion_creaConDato(elige_directorio, nullptr)));
    texto_elegido = sttext_creaSimple_u(u"(none chosen)");
    panel_anade(fila, texto_elegido);
    panel_alinearPegado(fila, vk_alinea::centro_vertical);
    // The button as wide as its text, the answer just after it.
    panel_alinearPegado(fila, vk_alinea::izquierda);
    panel_set_margen_entre_celdas(fila, pnpaleta_tamano(vk_tamano::separacion_simple));
    panel_anade(panel, panel_getComp(fila));
    callback_t* cb = callback_nousar_crea(cambio_unidad, qzarspy_parametro(2, 8, nullptr, 8, nullptr));
    panel_anade(panel, panel_getComp(pnseldir_panel_seleccion_unidad(nullptr, nullptr, FALSO, &cb, nullptr)));
    pnpanel_pon_titulo_a_panel_u(u"Directory selector and field", &panel);
    return panel;
}

Panel_t* construye()
{
    prepara_muestras();
    // An application registers its recent directories once, as it starts;
    // the page does it the first time it opens, however it was closed.
    static const bool registrado = (pnlfichaux_registra_gestor_ultimos_directorios(id_galeria), true);
    (void)registrado;
    return pnpanel_crea_en_vertical_2("ficheros", panel_obras(), selector_y_campo(),
                                      pnpanel_alineacion::arriba_izquierda_margen);
}

const GalleryRegistration
    registro({.nombre = "files",
              .descripcion = "Files and directories",
              .resumen = "The file panel over sample projects, with quick access and recent folders",
              .construye = construye,
              .tras_aceptar = nullptr});

} // namespace
