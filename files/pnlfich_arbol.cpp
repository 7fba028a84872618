// The directory tree: its record, its items and the reading of folders as
// they open. Folders are read one level at a time, when an item opens and
// every time it opens; empty sub-directories met on the way are removed
// unless the caller keeps them, and nothing that holds anything is removed.
#include "files/pnlfich_arbol_interno.h"
#include "files/pnlfich_recursos.h"
#include "files/rutas.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/ambira.h"
#include "platform/arraystr.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarred.h"
#include "platform/velkit/areaband.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/toolkit.h"

#include <array>
#include <string>

VK_MODULO(vk_modulo_pnlfich)

namespace {

/// The text of the placeholder child that makes an item openable.
constexpr const WCHAR* texto_vacio = u"v_a_c_i_o";
constexpr const char* nombre_arbol = "arbol_directorios";
constexpr const char* nombre_botones = "Botones_Directorios";
constexpr const WCHAR* aviso_no_borrados = u"No se ha podido eliminar:\n%s";

struct Icono
{
    vk_func_icono_t builder;
    const char* nombre;
};

constexpr std::array<Icono, pnlfich_num_iconos> iconos = {{
    {pnlfich_icono_recurso_carpeta, "e"},
    {pnlfich_icono_recurso_carpeta, "e"},
    {pnlfich_icono_recurso_mi_pc, "6"},
    {pnlfich_icono_recurso_unidad_1, "1"},
    {pnlfich_icono_recurso_unidad_3, "3"},
    {pnlfich_icono_recurso_unidad_2, "2"},
    {pnlfich_icono_recurso_unidad_4, "4"},
    {pnlfich_icono_recurso_unidad_3, "3"},
    {pnlfich_icono_recurso_entorno_red, "7"},
    {pnlfich_icono_recurso_red_8, "8"},
    {icono_recurso_entirn16, "entirn16"},
    {pnlfich_icono_recurso_red_5, "5"},
    {pnlfich_icono_recurso_red_9, "9"},
    {pnlfich_icono_recurso_escritorio, "a"},
    {pnlfich_icono_recurso_mis_documentos, "b"},
    {pnlfich_icono_recurso_acceso_rapido, "d"},
}};

/// The icon slot of each drive kind, 0 to 9.
constexpr std::array<uint32_t, 10> icono_de_unidad = {
    icono::unidad_1, icono::unidad_1, icono::unidad_1, icono::unidad_1, icono::unidad_1,
    icono::unidad_3, icono::unidad_3, icono::unidad_2, icono::unidad_4, icono::unidad_3_bis};

} // namespace

ArbolDirectorios_t::~ArbolDirectorios_t()
{
    for (Imagen_t*& i : iconos)
        imagen_destruye(&i);
    if (dato != nullptr)
        qzardgen_libera_dato_generico(&dato);
}

DatosItem_t::~DatosItem_t()
{
    if (red != nullptr)
        qzarred_liberaEstructuraDeRed(&red);
}

namespace {

using namespace vk::pnlfich;

void destruye_datos_arbol(dato_generico_t* arbolDirectorios)
{
    REQUIRE_NOT_NULL(arbolDirectorios);
    REQUIRE_NOT_NULL(*arbolDirectorios);
    auto* registro =
        static_cast<ArbolDirectorios_t*>(qzardgen_obtener(*arbolDirectorios, vk::type_tag<ArbolDirectorios_t>::value));
    vk::destroy(&registro);
    qzardgen_libera_dato_generico(arbolDirectorios);
}

void destruye_datos_item(dato_generico_t* datos)
{
    REQUIRE_NOT_NULL(datos);
    REQUIRE_NOT_NULL(*datos);
    auto* registro = static_cast<DatosItem_t*>(qzardgen_obtener(*datos, vk::type_tag<DatosItem_t>::value));
    vk::destroy(&registro);
    qzardgen_libera_dato_generico(datos);
}

/// The item's datum, made with the initial network record the first time.
DatosItem_t* crea_datos_item(TreeItem_t* item)
{
    if (DatosItem_t* datos = datos_item(item))
        return datos;
    auto* datos = vk::make<DatosItem_t>();
    EstructuraDeRed* inicial = qzarred_creaDatosIniciales_DatosRed_Item();
    datos->red = qzarred_copiaEstructuraDeRed(inicial);
    qzarred_liberaEstructuraDeRed(&inicial);
    tree_setDatosItemUsuario(item, qzardgen_crea(datos, vk::type_tag<DatosItem_t>::value), destruye_datos_item);
    return datos;
}

void set_tipo_item(TreeItem_t* item, uint32_t tipo)
{
    crea_datos_item(item)->tipo = tipo;
}

void set_red_item(TreeItem_t* item, const EstructuraDeRed* red)
{
    DatosItem_t* datos = crea_datos_item(item);
    qzarred_liberaEstructuraDeRed(&datos->red);
    datos->red = qzarred_copiaEstructuraDeRed(red);
}

void pon_iconos(TreeItem_t* item, Imagen_t* abierto, Imagen_t* cerrado)
{
    tree_setIconoItemAbierto(item, abierto);
    tree_setIconoItemCerrado(item, cerrado);
}

/// The icons of an item by its kind; drives take their drive kind's.
void pon_iconos_tipo(ArbolDirectorios_t* arbol, TreeItem_t* item, uint32_t tipo)
{
    const auto uno = [&](uint32_t slot) { pon_iconos(item, arbol->iconos[slot], arbol->iconos[slot]); };
    switch (tipo) {
    case pnlfich_item::mi_pc: uno(icono::mi_pc); break;
    case pnlfich_item::carpeta:
        pon_iconos(item, arbol->iconos[icono::carpeta_abierta], arbol->iconos[icono::carpeta_cerrada]);
        break;
    case pnlfich_item::entorno_red: uno(icono::entorno_red); break;
    case pnlfich_item::red_toda: uno(icono::red_toda); break;
    case pnlfich_item::red_dominio: uno(icono::red_dominio); break;
    case pnlfich_item::red_servidor: uno(icono::red_servidor); break;
    case pnlfich_item::red_unidad: uno(icono::red_unidad); break;
    case pnlfich_item::escritorio: uno(icono::escritorio); break;
    case pnlfich_item::mis_documentos: uno(icono::mis_documentos); break;
    case pnlfich_item::acceso_rapido:
    case pnlfich_item::entrada_acceso_rapido: uno(icono::acceso_rapido); break;
    default: REPORT_UNHANDLED(); break;
    }
}

TreeItem_t* anade_item(Tree_t* tree, ArbolDirectorios_t* arbol, TreeItem_t* padre, const WCHAR* texto, uint32_t tipo,
                       const WCHAR* texto_vacio_hijo)
{
    TreeItem_t* item = tree_insertaItemW(tree, padre, texto);
    set_tipo_item(item, tipo);
    pon_iconos_tipo(arbol, item, tipo);
    if (texto_vacio_hijo != nullptr)
        tree_insertaItemW(tree, item, texto_vacio_hijo);
    return item;
}

/// Removes an empty sub-directory; only the test environment hears of a
/// failure.
void borra_si_vacio(Tree_t* tree, const WCHAR* ruta)
{
    const vk::OwnedTexts no_borrados{arr_CreaCADENA_u(0)};
    qzdir_borra_directorio_y_subdirectorios_si_se_puede_UNICODE(ruta, no_borrados);
    if (env_esta_definido_ENPRUEBA() == CIERTO && arr_NumElemsCADENA_u(no_borrados) > 0) {
        const vk::OwnedWide lista{arraystr_union_de_textos_u_separados_por_salto_de_linea(no_borrados)};
        const vk::OwnedWide texto = vk::formatted(aviso_no_borrados, lista.get());
        dlgavis_aviso_u(panel_getDialogoPadre(panel_getPanel(comp_getPadre(tree_getComponente(tree)))), texto);
    }
}

void pnlfich_anade_subdirectorios(Tree_t* tree, TreeItem_t* item, qzbool mostrar_ocultos)
{
    ArbolDirectorios_t* arbol = datos_arbol(tree);
    if (arbol == nullptr)
        return;
    const vk::OwnedWide ruta{pnlfich_path_item(tree, item)};
    const vk::OwnedTexts nombres{mostrar_ocultos == CIERTO ? fichsdir_directorios_u(ruta)
                                                           : fichsdir_directorios_sin_ocultos_u(ruta)};
    if (arr_NumElemsCADENA_u(nombres) == 0 && i_pnlFich_getTipoItem(item) == pnlfich_item::carpeta)
        pon_iconos(item, arbol->iconos[icono::carpeta_cerrada], arbol->iconos[icono::carpeta_cerrada]);
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(nombres); ++i) {
        const WCHAR* nombre = arr_GetCADENA_u(nombres, i);
        if (arbol->filtro != nullptr && arbol->filtro(nombre) != CIERTO)
            continue;
        if (arbol->mostrar_datos != CIERTO && pnlfich_es_directorio_de_datos(nombre, arbol->codigo_programa) == CIERTO)
            continue;
        if (arbol->conservar_vacios != CIERTO) {
            const std::u16string completa = vk::rutas::locales().une(ruta.get(), nombre);
            if (qzardir_existenSubdirectorios_UNICODE(completa.c_str()) == FALSO &&
                qzardir_existenFicheros_UNICODE(completa.c_str()) == FALSO) {
                borra_si_vacio(tree, completa.c_str());
                continue;
            }
        }
        anade_item(tree, arbol, item, nombre, pnlfich_item::carpeta, texto_vacio);
    }
}

void pnlfich_anade_unidades_red(Tree_t* tree, TreeItem_t* item, ArrPuntero unidades)
{
    REQUIRE_NOT_NULL(unidades);
    ArbolDirectorios_t* arbol = datos_arbol(tree);
    for (uint32_t i = 0; arbol != nullptr && i < arr_NumElemsPuntero(unidades); ++i) {
        auto* red = static_cast<EstructuraDeRed*>(arr_GetPunteroConTipo(unidades, i, vk_tipo_arr_red));
        const std::u16string completo = qzarred_getNombreUnidadesDeRed(red);
        // Network names are written with either slash on every system.
        const size_t barra = completo.find_last_of(u"\\/");
        const std::u16string nombre = barra == std::u16string::npos ? completo : completo.substr(barra + 1);
        qzarred_setNombreUnidadesDeRed(red, nombre.c_str());
        uint32_t tipo = pnlfich_item::ninguno;
        switch (qzarred_tipo_unidad(red)) {
        case vk_tipo_red::toda_la_red: tipo = pnlfich_item::red_toda; break;
        case vk_tipo_red::dominio: tipo = pnlfich_item::red_dominio; break;
        case vk_tipo_red::servidor: tipo = pnlfich_item::red_servidor; break;
        case vk_tipo_red::recurso: tipo = pnlfich_item::red_unidad; break;
        case vk_tipo_red::carpeta: tipo = pnlfich_item::carpeta; break;
        default: REPORT_UNHANDLED(); continue;
        }
        TreeItem_t* hijo = anade_item(tree, arbol, item, nombre.c_str(), tipo, texto_vacio);
        set_red_item(hijo, red);
    }
    qzarred_liberaArrayDeRed(&unidades);
}

void anade_accesos_rapidos(Tree_t* tree, TreeItem_t* item)
{
    ArbolDirectorios_t* arbol = datos_arbol(tree);
    const vk::OwnedTexts lista{pnlfich_lee_accesos_rapidos()};
    for (uint32_t i = 0; arbol != nullptr && i < arr_NumElemsCADENA_u(lista); ++i)
        anade_item(tree, arbol, item, arr_GetCADENA_u(lista, i), pnlfich_item::entrada_acceso_rapido, texto_vacio);
}

/// Reads the item's children again from disk, the network or the list.
void pnlfich_despliega_item(Tree_t* tree, TreeItem_t* item, qzbool mostrar_ocultos)
{
    tree_quitaHijos(tree, item);
    DatosItem_t* datos = datos_item(item);
    switch (i_pnlFich_getTipoItem(item)) {
    case pnlfich_item::unidad:
    case pnlfich_item::carpeta:
    case pnlfich_item::escritorio:
    case pnlfich_item::mis_documentos:
    case pnlfich_item::entrada_acceso_rapido: pnlfich_anade_subdirectorios(tree, item, mostrar_ocultos); break;
    case pnlfich_item::entorno_red:
        pnlfich_anade_unidades_red(tree, item, qzarred_ObtenerUnidadesDeRed_ENTORNO_RED(datos->red, 0));
        break;
    case pnlfich_item::red_toda:
    case pnlfich_item::red_dominio:
    case pnlfich_item::red_servidor:
        pnlfich_anade_unidades_red(tree, item, qzarred_ObtenerUnidadesDeRed_TODA_LA_RED(datos->red, 1));
        break;
    case pnlfich_item::red_unidad:
        pnlfich_anade_unidades_red(tree, item, qzarred_ObtenerUnidadesDeRed_UNIDAD_RED(datos->red, 1));
        break;
    case pnlfich_item::acceso_rapido: anade_accesos_rapidos(tree, item); break;
    default: REPORT_UNHANDLED(); break;
    }
}

void al_abrir(Tree_t* tree, qzbool mostrar_ocultos)
{
    REQUIRE_TEXT_OR(tree != nullptr, "tree != NULL", );
    toolkit_setReloj(CIERTO);
    if (TreeItem_t* item = tree_getItemExpandido(tree)) {
        const uint32_t tipo = i_pnlFich_getTipoItem(item);
        const bool raiz_fija = tree_getPadreItem(item) == nullptr && tipo != pnlfich_item::carpeta &&
                               tipo != pnlfich_item::escritorio && tipo != pnlfich_item::mis_documentos &&
                               tipo != pnlfich_item::acceso_rapido && tipo != pnlfich_item::entrada_acceso_rapido;
        if (!raiz_fija)
            pnlfich_despliega_item(tree, item, mostrar_ocultos);
    }
    toolkit_setReloj(FALSO);
}

void receptor_apertura_con_ocultos(Evento_t*, Tree_t* tree)
{
    al_abrir(tree, CIERTO);
}

void receptor_apertura_sin_ocultos(Evento_t*, Tree_t* tree)
{
    al_abrir(tree, FALSO);
}

void receptor_seleccion(Evento_t*, Tree_t* tree, ArbolDirectorios_t* pnlFich)
{
    REQUIRE_NOT_NULL(pnlFich);
    toolkit_setReloj(CIERTO);
    if (pnlFich->dato != nullptr) {
        if (pnlFich->seleccionadoDirectorio == nullptr)
            REPORT_TEXT("(pnlFich->seleccionadoDirectorio) != NULL");
        else if (TreeItem_t* item = tree_getItemSeleccionado(tree)) {
            const vk::OwnedWide ruta{pnlfich_path_item(tree, item)};
            pnlFich->seleccionadoDirectorio(pnlFich->dato, ruta);
        }
    } else if (pnlFich->seleccionadoDirectorio != nullptr) {
        REPORT_TEXT("pnlFich->seleccionadoDirectorio == NULL");
    }
    toolkit_setReloj(FALSO);
}

void pnlfich_crea_raices_arbol(Tree_t* tree, ArbolDirectorios_t* arbol)
{
    const auto anade = [&](const WCHAR* texto, uint32_t tipo, const WCHAR* vacio) {
        return anade_item(tree, arbol, tree_getItemRaiz(tree), texto, tipo, vacio);
    };
    anade(nousar_msglocal_original_u(msg_pnlfich_mi_pc), pnlfich_item::mi_pc, nullptr);
    anade(nousar_msglocal_original_u(msg_pnlfich_acceso_rapido), pnlfich_item::acceso_rapido, texto_vacio);
    const auto anade_especial = [&](qzbool (*pide)(WCHAR**), vk_func_mensaje_t mensaje, uint32_t tipo) {
        vk::OwnedWide dir;
        if (pide(dir.out()) == CIERTO)
            anade(nousar_msglocal_original_u(mensaje), tipo, dir);
    };
    anade_especial(&dirsprog_directorio_escritorio, msg_pnlfich_escritorio, pnlfich_item::escritorio);
    anade_especial(&dirsprog_directorio_mis_documentos, msg_pnlfich_mis_documentos, pnlfich_item::mis_documentos);

    ArrPuntero unidades = qzardir_UnidadesDelSistema();
    for (uint32_t i = 0; i < arr_NumElemsPuntero(unidades); ++i) {
        auto* unidad = static_cast<UnidadSistema_t*>(arr_GetPunteroConTipo(unidades, i, vk_tipo_arr_unidades));
        const uint32_t tipo_unidad = qzardir_tipoDrive_UnidadSistema(unidad);
        if (tipo_unidad >= icono_de_unidad.size()) {
            REPORT_UNHANDLED();
            continue;
        }
        TreeItem_t* item =
            tree_insertaItem(tree, tree_getItemRaiz(tree), vk::OwnedAnsi{qzardir_nombreCompleto_UnidadSistema(unidad)});
        set_tipo_item(item, pnlfich_item::unidad);
        // A drive named by its mount path keeps it as its path.
        datos_item(item)->ruta_es_texto = !vk::rutas::locales().unidades_por_letra();
        Imagen_t* icono_unidad = arbol->iconos[icono_de_unidad[tipo_unidad]];
        pon_iconos(item, icono_unidad, icono_unidad);
        tree_insertaItemW(tree, item, texto_vacio);
    }
    qzardir_destruyeEstructuraUnidadSistema(&unidades);

    anade(nousar_msglocal_original_u(msg_pnlfich_entorno_red), pnlfich_item::entorno_red, texto_vacio);
    // "My PC" is never read again, so it may stand open from the start: an
    // item selected below it, which selecting opens no parent to show, can
    // then be seen.
    tree_setExpandeItem(tree, tree_getItemRaiz(tree));
}

/// A folder item whose text and path are the whole of `ruta`.
TreeItem_t* crea_raiz_carpeta(Tree_t* tree, TreeItem_t* padre, const WCHAR* ruta, qzbool mostrar_ocultos)
{
    ArbolDirectorios_t* arbol = datos_arbol(tree);
    REQUIRE_NOT_NULL_OR(arbol, nullptr);
    TreeItem_t* item = anade_item(tree, arbol, padre, ruta, pnlfich_item::carpeta, nullptr);
    datos_item(item)->ruta_es_texto = true;
    pnlfich_anade_subdirectorios(tree, item, mostrar_ocultos);
    return item;
}

} // namespace

namespace vk::pnlfich {

ArbolDirectorios_t* datos_arbol(Tree_t* tree)
{
    return static_cast<ArbolDirectorios_t*>(
        qzardgen_obtener(tree_getDatosArbol(tree), vk::type_tag<ArbolDirectorios_t>::value));
}

DatosItem_t* datos_item(TreeItem_t* item)
{
    return static_cast<DatosItem_t*>(
        qzardgen_obtener(tree_getDatosItemUsuario(item), vk::type_tag<DatosItem_t>::value));
}

uint32_t i_pnlFich_getTipoItem(TreeItem_t* item)
{
    const DatosItem_t* datos = datos_item(item);
    return datos != nullptr ? datos->tipo : pnlfich_item::ninguno;
}

TreeItem_t* pnlfich_hijo_de_tipo(TreeItem_t* item, uint32_t tipo)
{
    for (uint32_t i = 0; i < tree_getNumHijos(item); ++i)
        if (TreeItem_t* hijo = tree_getHijo(item, i); i_pnlFich_getTipoItem(hijo) == tipo)
            return hijo;
    return nullptr;
}

qzbool pnlfich_es_directorio_de_datos(const WCHAR* nombre, const WCHAR* codigo_programa)
{
    using vk::rutas::iguales_sin_mayusculas;
    const std::u16string_view ext = vk::rutas::extension(nombre != nullptr ? nombre : u"");
    const auto de_programa = [codigo_programa](std::u16string_view codigo) {
        return codigo_programa != nullptr && iguales_sin_mayusculas(codigo_programa, codigo);
    };
    if (iguales_sin_mayusculas(ext, u".kvd_dat"))
        return de_programa(u"kvd") ? CIERTO : FALSO;
    if (iguales_sin_mayusculas(ext, u".jxo_dat"))
        return de_programa(u"wzh") ? CIERTO : FALSO;
    for (const std::u16string_view marcada : {u".dat", u".tmp", u".q7z", u".res"})
        if (iguales_sin_mayusculas(ext, marcada))
            return CIERTO;
    return ext.ends_with(u"_dat") ? CIERTO : FALSO;
}

void pon_banda_botones(Panel_t* panel, const char* nombre, Componente_t* botones)
{
    Panel_t* panel_botones = panel_crea(nombre);
    panel_anade(panel_botones, botones);
    panel_setSeparacionFila(panel_botones, 0, 0, 0);
    Componente_t* banda = areaband_crea(nombre);
    areaband_anadePanel(banda, panel_botones);
    panel_anadeEnBorde(panel, banda, vk_borde::norte);
}

Panel_t* pnlfich_crea_panel_arbol(const WCHAR* ruta_inicial, pnlfich_seleccionado_directorio_t seleccionado,
                                  dato_generico_t dato, uint16_t ancho, uint16_t alto, qzbool conservar_vacios,
                                  qzbool mostrar_datos, const WCHAR* codigo_programa, qzbool mostrar_ocultos,
                                  pnlfich_filtro_directorio_t filtro, Tree_t** tree_salida, Componente_t* botones)
{
    Panel_t* panel = panel_creaConDisposicion(nombre_arbol, dispborde_creaDisposicionEnBordes());
    Tree_t* tree = nullptr;
    Componente_t* comp_arbol = tree_crea(nombre_arbol, ancho, alto, &tree);

    auto* arbol = vk::make<ArbolDirectorios_t>();
    for (size_t i = 0; i < iconos.size(); ++i)
        arbol->iconos[i] = imagen_nousar_carga_recurso(iconos[i].builder, 0, vk_modulo, iconos[i].nombre);
    arbol->seleccionadoDirectorio = seleccionado;
    arbol->dato = dato;
    arbol->conservar_vacios = conservar_vacios;
    arbol->mostrar_datos = mostrar_datos;
    arbol->codigo_programa.reset(widestr_nousar_copia_opcional(codigo_programa, vk_modulo, __LINE__));
    arbol->mostrar_ocultos = mostrar_ocultos;
    arbol->filtro = filtro;
    tree_setDatosArbol(tree, qzardgen_crea(arbol, vk::type_tag<ArbolDirectorios_t>::value), destruye_datos_arbol);

    if (ruta_inicial != nullptr)
        crea_raiz_carpeta(tree, nullptr, ruta_inicial, mostrar_ocultos);
    else
        pnlfich_crea_raices_arbol(tree, arbol);

    vk::on_selection<receptor_seleccion>(comp_arbol, tree, arbol);
    if (mostrar_ocultos == CIERTO)
        tree_anadeReceptorApertura(tree, rcpitsel_creaConDato(0, &vk::adapter<receptor_apertura_con_ocultos>,
                                                              vk::block<receptor_apertura_con_ocultos>(tree)));
    else
        tree_anadeReceptorApertura(tree, rcpitsel_creaConDato(0, &vk::adapter<receptor_apertura_sin_ocultos>,
                                                              vk::block<receptor_apertura_sin_ocultos>(tree)));

    if (botones != nullptr)
        pon_banda_botones(panel, nombre_botones, botones);
    panel_anadeEnBorde(panel, comp_arbol, vk_borde::centro);
    if (tree_salida != nullptr)
        *tree_salida = tree;
    return panel;
}

} // namespace vk::pnlfich

Panel_t* pnlFich_creaArbolDeDirectorios(const WCHAR* ruta_inicial, pnlfich_seleccionado_directorio_t seleccionado,
                                        dato_generico_t dato, uint16_t ancho, uint16_t alto, qzbool conservar_vacios,
                                        qzbool mostrar_datos, qzbool mostrar_ocultos,
                                        pnlfich_filtro_directorio_t filtro, Tree_t** tree, Componente_t* botones)
{
    return pnlfich_crea_panel_arbol(ruta_inicial, seleccionado, dato, ancho, alto, conservar_vacios, mostrar_datos,
                                    nullptr, mostrar_ocultos, filtro, tree, botones);
}

void pnlFich_creaDirectoriosConRaiz(Tree_t* tree, TreeItem_t* padre, const WCHAR* ruta)
{
    REQUIRE_NOT_NULL(tree);
    REQUIRE_NOT_NULL(ruta);
    crea_raiz_carpeta(tree, padre, ruta, FALSO);
}
