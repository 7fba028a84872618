// The files page: the directory tree over a small tree of sample projects
// that the page makes in the temporary directory, with its own drive,
// desktop, documents, quick-access list and recent directories, so that
// browsing never touches the machine's own directories.
#include "examples/gallery/pages.h"

#include "vormika/pnldir.h"
#include "vormika/pnlfich.h"
#include "vormika/pnlfichaux.h"
#include "vormika/pnpanel.h"
#include "vormika/pnseldir.h"

#include "platform/fundal.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

/// The sample tree, its places, and a quick-access list that points into it.
void prepara_muestras()
{
    const fs::path r = raiz_muestras();
    const fs::path disco = r / "disco";
    proyecto(disco / "Proyectos" / "Puente norte" / "calculos", "tablero.qzr");
    proyecto(disco / "Proyectos" / "Puente norte" / "planos", "alzado.dwg");
    proyecto(disco / "Proyectos" / "Nave industrial" / "estructura", "porticos.qzr");
    proyecto(disco / "Proyectos" / "Edificio Sur", "forjados.qzr");
    proyecto(disco / "Normativa", "cargas.pdf");
    proyecto(r / "Escritorio" / "Entregas", "lista.txt");
    proyecto(r / "Documentos" / "Informes", "informe.txt");

    const std::u16string disco_w = w(disco);
    const WCHAR* rutas[] = {disco_w.c_str()};
    const uint32_t tipos[] = {vk_tipo_unidad::fija};
    qzardir_prueba_define_unidades(rutas, tipos, 1);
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

qzbool muestra_seleccion(dato_generico_t dato, const WCHAR* ruta)
{
    auto* texto = static_cast<Componente_t*>(qzardgen_obtener(dato, "Componente_t"));
    comp_setTexto_u(texto, ruta);
    return CIERTO;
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
    panel_anade(panel, panel_getComp(fila));
    pnpanel_pon_titulo_a_panel_u(u"Directory selector and field", &panel);
    return panel;
}

Panel_t* construye()
{
    prepara_muestras();
    pnlfichaux_registra_gestor_ultimos_directorios(id_galeria);
    Componente_t* seleccion = sttext_creaSimple_u(u"");
    Tree_t* tree = nullptr;
    Panel_t* arbol =
        pnlFich_creaArbolDeDirectorios(nullptr, muestra_seleccion, qzardgen_crea(seleccion, "Componente_t"), 320, 300,
                                       CIERTO, FALSO, FALSO, nullptr, &tree, nullptr);
    pnlFich_desplegarUnaRama_u(tree, w(raiz_muestras() / "disco" / "Proyectos" / "Puente norte" / "planos").c_str());
    Panel_t* pie = pnpanel_encapsula(seleccion, vk_alinea::izquierda);
    pnpanel_pon_titulo_a_panel_u(u"Directory tree", &arbol);
    return pnpanel_crea_en_vertical_2("ficheros", pnpanel_crea_en_bordes_2_centro_sur("arbol", arbol, pie, 1),
                                      selector_y_campo(), pnpanel_alineacion::arriba_izquierda_margen);
}

void tras_aceptar()
{
    pnlfichaux_desregistra_gestor_ultimos_directorios(id_galeria);
}

const GalleryRegistration registro({"files", "Files and directories", construye, tras_aceptar});

} // namespace
