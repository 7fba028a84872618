// Paths of the directory tree's items, and unfolding the tree along a path.
#include "files/pnlfich_arbol_interno.h"
#include "files/rutas.h"
#include "support/check.h"
#include "support/text.h"

#include "platform/glifora2.h"
#include "platform/qzardir.h"
#include "platform/qzarstr.h"

#include <string>

// Turns tree items into paths and paths back into tree items. To get a path, ruta_item climbs from
// an item through its parents until one knows its own path, then joins the texts on the way back.
// The other way, pnlFich_desplegarUnaRama_u picks a starting item according to the kind of the
// root, and camina goes down from there one path component at a time, unfolding as it goes. An
// Inicio carries the starting item and the rest of the path between these two steps.
VK_MODULO(vk_modulo_pnlfich)

namespace {

using namespace vk::pnlfich;

constexpr vk::rutas::Reglas reglas = vk::rutas::locales();

std::u16string texto_de(TreeItem_t* item)
{
    // A string cannot be built from a null pointer, so an item without text counts as having an
    // empty one.
    const WCHAR* texto = tree_getTextoItem_u(item);
    return texto != nullptr ? texto : u"";
}

/// The desktop or documents directory; its absence where its item stands is
/// an internal error.
std::u16string directorio_especial(qzbool (*dame)(WCHAR**))
{
    WCHAR* dir = nullptr;
    const qzbool existe = dame(&dir);
    // Taken over before the check, so that the text is freed on the error return too.
    const vk::OwnedWide propio{dir};
    REQUIRE_OR(existe == CIERTO, std::u16string(vk::rutas::ruta_nula));
    return propio.get();
}

// Recursive: the kinds that know their path, or have none, end the climb, and the rest append
// their text to the parent's path. A folder "Casa" in "Obras" on a drive "C:" below "My PC" is
// joined from "C:", "Obras" and "Casa".
std::u16string ruta_item(Tree_t* tree, TreeItem_t* item)
{
    const uint32_t tipo = i_pnlFich_getTipoItem(item);
    const DatosItem_t* datos = datos_item(item);
    if (tipo == pnlfich_item::acceso_rapido)
        return u"";
    if (tipo == pnlfich_item::entrada_acceso_rapido)
        return texto_de(item);
    // Must come before the cut to two characters below: a drive named by its mount path
    // "/mnt/datos" would otherwise come out as "/m".
    if ((tipo == pnlfich_item::carpeta || tipo == pnlfich_item::unidad) &&
        (item == tree_getItemRaiz(tree) || (datos != nullptr && datos->ruta_es_texto)))
        return texto_de(item);
    if (tipo == pnlfich_item::escritorio)
        return directorio_especial(dirsprog_directorio_escritorio);
    if (tipo == pnlfich_item::mis_documentos)
        return directorio_especial(dirsprog_directorio_mis_documentos);
    TreeItem_t* padre = tree_getPadreItem(item);
    // A missing parent ends the climb as well, so the recursion never reaches a null item through
    // here.
    if (padre == nullptr || tipo == pnlfich_item::mi_pc || tipo == pnlfich_item::entorno_red ||
        tipo == pnlfich_item::red_servidor)
        return std::u16string(vk::rutas::ruta_nula);
    // Below "My PC" a drive letter stands for its drive.
    if (i_pnlFich_getTipoItem(padre) == pnlfich_item::mi_pc)
        return texto_de(item).substr(0, 2);
    // The parent's path is worked out first; one tree level is climbed per call.
    return reglas.une(ruta_item(tree, padre), texto_de(item));
}

void abre(Tree_t* tree, TreeItem_t* item)
{
    tree_setExpandeItem(tree, item);
}

/// The entry a path belongs to: one naming the path itself, else the
/// longest whose directory holds the path (the first of equal length).
uint32_t pnlfich_busca_acceso_rapido(ArrCADENA_u lista, std::u16string_view ruta)
{
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(lista); ++i)
        if (reglas.misma_ruta(arr_GetCADENA_u(lista, i), ruta, vk::rutas::existe_directorio))
            return i;
    // With the entries "/obras" and "/obras/casa" and the path "/obras/casa/planos", the first
    // pass finds nothing. Here the lengths 6 and then 11 are accepted in turn, and index 1 wins.
    uint32_t mejor = VK_NINGUNO;
    size_t longitud = 0;
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(lista); ++i) {
        const std::u16string_view entrada = arr_GetCADENA_u(lista, i);
        // The strict comparison keeps the first of two equally long entries, and an empty entry
        // can never win because `longitud` starts at 0.
        if (entrada.size() > longitud && reglas.es_prefijo(entrada, ruta, vk::rutas::existe_directorio)) {
            mejor = i;
            longitud = entrada.size();
        }
    }
    return mejor;
}

/// The item the walk starts from, and what is left of the path.
struct Inicio
{
    TreeItem_t* item = nullptr;
    // What remains below `item`: whoever moves `item` also erases the part of the path it covers.
    std::u16string resto;
    bool sigue = true; // false: select `item` (which may be null) and stop
};

// True when `inicio` has been moved to an entry. On false its item and rest are as they came, so
// the caller can try the next way in, although the quick-access branch may already be unfolded.
bool pnlfich_despliega_por_acceso_rapido(Tree_t* tree, TreeItem_t* raiz, Inicio& inicio)
{
    TreeItem_t* qa = pnlfich_hijo_de_tipo(raiz, pnlfich_item::acceso_rapido);
    if (qa == nullptr)
        return false;
    const bool unc = reglas.es_unc(inicio.resto);
    // A local path unfolds the quick-access branch even when no entry holds it; a network path
    // does so only once an entry has been found.
    if (!unc)
        abre(tree, qa);
    const vk::OwnedTexts lista{pnlfich_lee_accesos_rapidos()};
    const uint32_t indice = pnlfich_busca_acceso_rapido(lista, inicio.resto);
    const size_t longitud = indice != VK_NINGUNO ? widestr_longitud(arr_GetCADENA_u(lista, indice)) : 0;
    if (indice == VK_NINGUNO)
        return false;
    if (unc)
        abre(tree, qa);
    // The entry's position in the list serves as the position of its child, so both must be in the
    // same order. An index beyond the children counts as not found.
    if (indice >= tree_getNumHijos(qa))
        return false;
    inicio.item = tree_getHijo(qa, indice);
    inicio.resto.erase(0, longitud);
    abre(tree, inicio.item);
    inicio.resto = reglas.sin_separadores_iniciales(inicio.resto);
    return true;
}

bool pnlfich_despliega_por_directorio_especial(Tree_t* tree, TreeItem_t* raiz, Inicio& inicio, qzbool (*dame)(WCHAR**),
                                               uint32_t tipo)
{
    WCHAR* dir = nullptr;
    const qzbool existe = dame(&dir);
    const vk::OwnedWide propio{dir};
    // Unlike in directorio_especial, a missing directory is no error here: the path just has to
    // enter some other way.
    if (existe != CIERTO)
        return false;
    const std::u16string prefijo = reglas.une(propio.get(), u"");
    TreeItem_t* item = pnlfich_hijo_de_tipo(raiz, tipo);
    // The comparison is character by character, letter case included. A rest shorter than the
    // prefix compares as different.
    if (item == nullptr || inicio.resto.compare(0, prefijo.size(), prefijo) != 0)
        return false;
    inicio.item = item;
    abre(tree, item);
    inicio.resto.erase(0, prefijo.size());
    return true;
}

/// A POSIX absolute path enters the drive with the longest mount path that
/// holds it.
bool despliega_por_unidad(Tree_t* tree, TreeItem_t* raiz, Inicio& inicio)
{
    // With drives mounted at "/" and "/mnt/datos", the path "/mnt/datos/obra" accepts length 1 and
    // then 10, whichever comes first in the tree, and leaves "obra" to walk.
    TreeItem_t* mejor = nullptr;
    size_t longitud = 0;
    for (uint32_t i = 0; i < tree_getNumHijos(raiz); ++i) {
        TreeItem_t* hijo = tree_getHijo(raiz, i);
        if (i_pnlFich_getTipoItem(hijo) != pnlfich_item::unidad)
            continue;
        const std::u16string montaje = texto_de(hijo);
        if (montaje.size() > longitud && reglas.es_prefijo(montaje, inicio.resto, vk::rutas::existe_directorio)) {
            mejor = hijo;
            longitud = montaje.size();
        }
    }
    if (mejor == nullptr)
        return false;
    inicio.item = mejor;
    inicio.resto.erase(0, longitud);
    abre(tree, mejor);
    inicio.resto = reglas.sin_separadores_iniciales(inicio.resto);
    return true;
}

// The order of the attempts decides where a path is shown: quick access, then the special
// directories, then the drives. With drive letters a path that none of them takes goes on from the
// root, where camina finds the drive by its letter.
Inicio inicio_en_mi_pc(Tree_t* tree, TreeItem_t* raiz, std::u16string ruta)
{
    Inicio inicio{raiz, std::move(ruta)};
    if (pnlfich_despliega_por_acceso_rapido(tree, raiz, inicio))
        return inicio;
    // A view into `inicio.resto`. It stays valid below because the special-directory attempts
    // change that text only when they succeed, and then the function returns.
    const std::u16string_view r = inicio.resto;
    if (!r.empty() && r.front() == u'\\') {
        // The "no path" value and network paths: the root, or nothing.
        inicio.sigue = false;
        inicio.item = reglas.es_unc(r) ? nullptr : raiz;
        return inicio;
    }
    if (reglas.unidades_por_letra() && !r.empty() && r.front() == u'/') {
        // `item` is still the root, so the root gets selected.
        inicio.sigue = false;
        return inicio;
    }
    if (pnlfich_despliega_por_directorio_especial(tree, raiz, inicio, dirsprog_directorio_escritorio,
                                                  pnlfich_item::escritorio) ||
        pnlfich_despliega_por_directorio_especial(tree, raiz, inicio, dirsprog_directorio_mis_documentos,
                                                  pnlfich_item::mis_documentos))
        return inicio;
    if (!reglas.unidades_por_letra() && reglas.es_absoluta(r) && !despliega_por_unidad(tree, raiz, inicio))
        inicio.sigue = false;
    return inicio;
}

// The text of a folder root is its whole path. For the root "/obras" and the path
// "/obras/casa/planta" the walk gets "casa/planta"; a path outside the root selects the root
// itself.
Inicio inicio_en_carpeta(Tree_t* tree, TreeItem_t* raiz, std::u16string ruta)
{
    Inicio inicio{raiz, std::move(ruta)};
    const std::u16string texto = texto_de(raiz);
    if (!reglas.es_prefijo(texto, inicio.resto, vk::rutas::existe_directorio)) {
        inicio.sigue = false;
        return inicio;
    }
    inicio.resto.erase(0, texto.size());
    inicio.resto = reglas.sin_separadores_iniciales(inicio.resto);
    // camina unfolds the children it enters but not its starting item, so the root is unfolded
    // here.
    if (tree_getNumHijos(raiz) > 0)
        abre(tree, raiz);
    return inicio;
}

// Only the letter counts, in either case: an item text "C: Datos" matches the component "c:".
bool coincide_unidad(const std::u16string& texto, std::u16string_view token)
{
    return texto.size() >= 2 && texto[1] == u':' && !token.empty() &&
           widestr_convertir_caracter_a_mayusculas(texto[0]) == widestr_convertir_caracter_a_mayusculas(token[0]);
}

/// The child a path component names: under POSIX the same name before one
/// that differs only in letter case.
TreeItem_t* hijo_de_nombre(TreeItem_t* item, std::u16string_view token)
{
    TreeItem_t* aproximado = nullptr;
    for (uint32_t i = 0; i < tree_getNumHijos(item); ++i) {
        TreeItem_t* hijo = tree_getHijo(item, i);
        const std::u16string texto = texto_de(hijo);
        // With drive letters such an item is a drive, whose text may say more than the path
        // component does; it is never compared by its whole name.
        if (reglas.unidades_por_letra() && texto.size() >= 2 && texto[1] == u':') {
            if (coincide_unidad(texto, token))
                return hijo;
            continue;
        }
        switch (reglas.compara(texto, token)) {
        case vk::rutas::Coincidencia::exacta: return hijo;
        case vk::rutas::Coincidencia::mayusculas:
            // Kept while the search goes on: for "obra" among "Obra" and "obra", the first is
            // remembered but the second is returned.
            if (aproximado == nullptr)
                aproximado = hijo;
            break;
        case vk::rutas::Coincidencia::distinta: break;
        }
    }
    return aproximado;
}

// Gives the deepest item reached. A component without a matching child ends the walk, so a path
// that no longer exists selects its nearest listed ancestor.
TreeItem_t* camina(Tree_t* tree, TreeItem_t* item, std::u16string resto)
{
    while (!resto.empty() && tree_getNumHijos(item) > 0) {
        const size_t inicio = resto.find_first_not_of(reglas.separadores());
        if (inicio == std::u16string::npos)
            break;
        resto.erase(0, inicio);
        // For the last component no separator is found, and the token is the whole rest.
        const std::u16string token = resto.substr(0, resto.find_first_of(reglas.separadores()));
        TreeItem_t* hijo = hijo_de_nombre(item, token);
        if (hijo == nullptr)
            break;
        resto.erase(0, token.size());
        item = hijo;
        if (tree_getNumHijos(item) > 0)
            abre(tree, item);
        resto = reglas.sin_separadores_iniciales(resto);
    }
    return item;
}

} // namespace

namespace vk::pnlfich {

WCHAR* pnlfich_path_item(Tree_t* tree, TreeItem_t* item)
{
    REQUIRE_NOT_NULL_OR(item, nullptr);
    // The temporary string lives until the end of the statement, long enough to be copied; the
    // caller owns the copy.
    return widestr_nousar_copia(ruta_item(tree, item).c_str(), vk_modulo, __LINE__);
}

} // namespace vk::pnlfich

qzbool pnlFich_esItemRuta(TreeItem_t* item)
{
    switch (i_pnlFich_getTipoItem(item)) {
    case pnlfich_item::unidad:
    case pnlfich_item::carpeta:
    case pnlfich_item::escritorio:
    case pnlfich_item::mis_documentos:
    case pnlfich_item::entrada_acceso_rapido: return CIERTO;
    case pnlfich_item::ninguno:
    case pnlfich_item::mi_pc:
    case pnlfich_item::entorno_red:
    case pnlfich_item::red_toda:
    case pnlfich_item::red_dominio:
    case pnlfich_item::red_servidor:
    case pnlfich_item::red_unidad:
    case pnlfich_item::acceso_rapido: return FALSO;
    // A new item kind has to be added to one of the two groups above, or it is reported here and
    // counts as no path.
    default: REPORT_UNHANDLED(); return FALSO;
    }
}

WCHAR* pnlFich_obtenerPathItem_u(Tree_t* tree, TreeItem_t* item)
{
    return pnlfich_path_item(tree, item);
}

char* pnlFich_obtenerPathItem(Tree_t* tree, TreeItem_t* item)
{
    // Holds the wide text only for the conversion and frees it on return.
    const vk::OwnedWide ruta{pnlFich_obtenerPathItem_u(tree, item)};
    return glifora2_UNICODE_a_ANSI(ruta);
}

void pnlFich_desplegarUnaRama_u(Tree_t* tree, const WCHAR* ruta)
{
    REQUIRE_NOT_NULL(tree);
    REQUIRE_NOT_NULL(ruta);
    TreeItem_t* raiz = tree_getItemRaiz(tree);
    REQUIRE_NOT_NULL(raiz);
    Inicio inicio;
    const uint32_t tipo = i_pnlFich_getTipoItem(raiz);
    if (tipo == pnlfich_item::mi_pc)
        inicio = inicio_en_mi_pc(tree, raiz, ruta);
    else if (tipo == pnlfich_item::carpeta)
        inicio = inicio_en_carpeta(tree, raiz, ruta);
    else
        REQUIRE_TEXT_OR(false, "i_pnlFich_getTipoItem(item) == PNLFICH_ITEM_CARPETA", );
    // When `sigue` is false the start has already settled the selection. A null item, as for a
    // network path outside quick access, leaves the current selection alone.
    TreeItem_t* item = inicio.sigue ? camina(tree, inicio.item, inicio.resto) : inicio.item;
    if (item != nullptr)
        tree_setItemSeleccionado(tree, item);
}
