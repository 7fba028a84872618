// The text search record: its texts and folder levels, the filter rule and
// the helpers that build search texts.
#include "editforms/pnbustxt_icons.h"
#include "editforms/pnbustxt_interno.h"

#include "resources/icons.h"
#include "resources/messages.h"
#include "support/check.h"
#include "support/text.h"

#include "platform/arraystr.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/imagen.h"

#include <string>

// Builds and reads the record behind the text search. Callers create it empty, append texts
// between calls that open and close folder levels, and then build the panel on it. Each append
// stamps the text with its position and raises the flags that later decide which columns the list
// gets. Filtering folds both sides alike: the filter is split into words that are folded one by
// one, and a text is folded before those words are looked up in it as substrings. The last helpers
// grow a caller's string by replacing it with a longer copy.
VK_MODULO("pnbustxt (VORMIKA.DLL)")

using namespace vk::edit;

namespace {

// Folds the text from `desde` on.
void normaliza(std::u16string& texto, size_t desde = 0)
{
    // Both conversions write straight into the string's buffer, so the length is measured again
    // afterwards up to the terminator. What stands before `desde` is left untouched, which lets
    // several texts be folded one after the other in a single string.
    widestr_nousar_convertir_a_minusculas(texto.data() + desde, vk_modulo, __LINE__);
    widestr_nousar_convertir_cadena_sin_acentos(texto.data() + desde, vk_modulo, __LINE__);
    texto.resize(desde + widestr_longitud(texto.c_str() + desde));
}

// The old string is freed and `*texto` points to a new one, so no other pointer to the old text
// may be used afterwards. A null `*texto` counts as empty.
void agrega(WCHAR** texto, std::u16string_view cola)
{
    std::u16string t = *texto != nullptr ? *texto : u"";
    t += cola;
    widestr_nousar_destruye(texto, vk_modulo, __LINE__);
    *texto = vk::copy_or_null(t.c_str());
}

} // namespace

pnbustxt_t::~pnbustxt_t()
{
    for (pnbustext_datos_texto_t*& d : datos_textos)
        pnbustext_destruye_datos_texto(&d);
    // Only the raw pointers need freeing by hand; titles, folder levels and the last filter text
    // sit in owning members. Rows without an icon hold null rather than one of the three shared
    // icons, so none is freed twice.
    widestr_nousar_destruye(&texto_filtro, vk_modulo, __LINE__);
    for (Imagen_t** i : {&icono_directorio, &icono_vacio, &icono_no_seleccionable})
        imagen_destruye_opcional(i);
    // The rows belong to `datos_textos`; only the array goes.
    arr_DestruyeEstructurasConTipo(&datos_textos_filtrados, nullptr);
}

pnbustxt_t* pnbustxt_crea_vacio()
{
    auto* b = vk::make<pnbustxt_t>();
    b->texto_filtro = vk::copy_or_empty(u"");
    // An empty title means none was set. The panel tests the titles for text, and creates the
    // instance count column only if its title has some.
    for (vk::OwnedWide* t :
         {&b->titulo_codigo, &b->titulo_descripcion, &b->titulo_num_instancias, &b->titulo_adicional})
        t->reset(vk::copy_or_empty(u""));
    b->icono_directorio = imagen_nousar_carga_recurso(icono_recurso_carpce16, 0, vk_modulo, "carpce16");
    b->icono_vacio = imagen_nousar_carga_recurso(icono_recurso_vacio, 0, vk_modulo, "vacio");
    b->icono_no_seleccionable = imagen_nousar_carga_recurso(icono_recurso_cancel, 0, vk_modulo, "cancel");
    // The list is created over this empty array and gets its first real rows when the panel fills
    // it.
    b->datos_textos_filtrados = arr_CreaPunteroConTipo(0, pnbustxt_tipo_fila);
    return b;
}

// Copies the texts but takes over `icono`, which is freed with the text, or at once when there is
// no record.
void pnbustxt_append_texto(pnbustxt_t* pnbustxt, const WCHAR* texto_codigo, const WCHAR* descripcion,
                           uint32_t num_instancias, const WCHAR* adicional, Imagen_t* icono, qzbool es_directorio,
                           qzbool seleccionable)
{
    if (pnbustxt == nullptr) {
        imagen_destruye_opcional(&icono);
        REPORT_TEXT("(pnbustxt) != NULL");
        return;
    }
    auto* d = vk::make<pnbustext_datos_texto_t>();
    d->texto_codigo = vk::copy_or_empty(texto_codigo);
    // A null description stays empty even inside open folders, whereas an empty one still receives
    // the folder path.
    if (descripcion == nullptr) {
        d->descripcion = vk::copy_or_empty(u"");
    } else if (pnbustxt->ruta_directorios == nullptr) {
        d->descripcion = vk::copy_or_empty(descripcion);
    } else {
        // With levels "A" and "B" open, description "C" is stored as "A / B / C" and an empty one
        // as "A / B". Once every level is closed the loop adds nothing and "C" stays "C".
        WCHAR* ruta = vk::copy_or_empty(u"");
        for (uint32_t i = 0; i < arr_NumElemsCADENA_u(pnbustxt->ruta_directorios); ++i)
            pnbustxt_concatena_ruta_busqueda(&ruta, arr_GetCADENA_u(pnbustxt->ruta_directorios, i));
        if (widestr_nousar_hay_texto(descripcion) == CIERTO)
            pnbustxt_concatena_ruta_busqueda(&ruta, descripcion);
        d->descripcion = ruta;
    }
    d->num_instancias = num_instancias;
    d->adicional = vk::copy_or_empty(adicional);
    d->icono = icono;
    d->es_directorio = es_directorio;
    d->seleccionable = seleccionable;
    // Taken before the push, so the first text gets 0. This index identifies the text however the
    // list is filtered or sorted.
    d->indice = static_cast<uint32_t>(pnbustxt->datos_textos.size());
    pnbustxt->datos_textos.push_back(d);

    // The flags only ever rise, and the panel reads them while it creates the columns. A text
    // appended later cannot add a column to a list already built.
    if (icono != nullptr || es_directorio == CIERTO || seleccionable != CIERTO)
        pnbustxt->hay_iconos = true;
    if (widestr_nousar_hay_texto(d->descripcion) == CIERTO)
        pnbustxt->hay_descripcion = true;
    if (widestr_nousar_hay_texto(d->adicional) == CIERTO)
        pnbustxt->hay_adicional = true;
}

void pnbustxt_inicia_directorio(pnbustxt_t* pnbustxt, const WCHAR* directorio)
{
    REQUIRE_NOT_NULL(pnbustxt);
    if (pnbustxt->ruta_directorios == nullptr)
        pnbustxt->ruta_directorios.reset(arr_CreaCADENA_u(0));
    // A null name still opens a level, with an empty name, so that each start keeps its matching
    // end.
    arr_AppendCADENA_u(pnbustxt->ruta_directorios, directorio != nullptr ? directorio : u"");
}

void pnbustxt_fin_directorio(pnbustxt_t* pnbustxt)
{
    REQUIRE_NOT_NULL(pnbustxt);
    const uint32_t num_elems =
        pnbustxt->ruta_directorios != nullptr ? arr_NumElemsCADENA_u(pnbustxt->ruta_directorios) : 0;
    // With no level open, `num_elems - 1` would wrap round to 4294967295.
    REQUIRE(num_elems > 0);
    arr_ReduceTamanyoCADENA_u(pnbustxt->ruta_directorios, num_elems - 1);
}

// Returns the same record so that calls can be chained. The width is read when the panel is built.
pnbustxt_t* pnbustxt_set_ancho_minimo_edit_texto(pnbustxt_t* pnbustxt, uint32_t ancho)
{
    REQUIRE_NOT_NULL_OR(pnbustxt, nullptr);
    pnbustxt->ancho_minimo_edit_texto = ancho;
    return pnbustxt;
}

// A null title leaves the current one as it is, while an empty text clears it. The columns take
// their titles when the panel is built, so set them before that.
void pnbustxt_set_atributo_titulos_columnas(pnbustxt_t* pnbustxt, const WCHAR* titulo_codigo,
                                            const WCHAR* titulo_descripcion, const WCHAR* titulo_num_instancias,
                                            const WCHAR* titulo_adicional)
{
    REQUIRE_NOT_NULL(pnbustxt);
    if (titulo_codigo != nullptr)
        pnbustxt->titulo_codigo.reset(vk::copy_or_empty(titulo_codigo));
    if (titulo_descripcion != nullptr)
        pnbustxt->titulo_descripcion.reset(vk::copy_or_empty(titulo_descripcion));
    if (titulo_num_instancias != nullptr)
        pnbustxt->titulo_num_instancias.reset(vk::copy_or_empty(titulo_num_instancias));
    if (titulo_adicional != nullptr)
        pnbustxt->titulo_adicional.reset(vk::copy_or_empty(titulo_adicional));
}

uint32_t pnbustxt_get_ind_texto_seleccionado(pnbustxt_t* pnbustxt)
{
    REQUIRE_NOT_NULL_OR(pnbustxt, VK_NINGUNO);
    if (pnbustxt->lista == nullptr)
        return VK_NINGUNO;
    // The list answers with a position among the shown rows, not among all texts. If the filter
    // leaves texts 4 and 9 in that order, row 1 yields index 9.
    const uint32_t fila = lista_getIndiceSeleccionado(pnbustxt->lista);
    if (fila == VK_NINGUNO || fila >= arr_NumElemsPuntero(pnbustxt->datos_textos_filtrados))
        return VK_NINGUNO;
    return static_cast<const pnbustext_datos_texto_t*>(arr_GetPunteroConTipo(pnbustxt->datos_textos_filtrados, fila))
        ->indice;
}

const WCHAR* pnbustxt_get_texto_codigo_de_indice_dado(pnbustxt_t* pnbustxt, uint32_t indice)
{
    REQUIRE_NOT_NULL_OR(pnbustxt, nullptr);
    const auto& textos = pnbustxt->datos_textos;
    // Indices are given out in append order, so the direct look-up normally answers; the scan
    // below serves texts whose index differs from their position. The string returned still
    // belongs to the record.
    if (indice < textos.size() && textos[indice]->indice == indice)
        return textos[indice]->texto_codigo;
    for (const pnbustext_datos_texto_t* d : textos)
        if (d->indice == indice)
            return d->texto_codigo;
    REPORT_TEXT("indice < num_textos");
    return nullptr;
}

uint32_t pnbustxt_get_indice_de_datos_texto(pnbustext_datos_texto_t* datos_texto)
{
    REQUIRE_NOT_NULL_OR(datos_texto, VK_NINGUNO);
    return datos_texto->indice;
}

const WCHAR* pnbustxt_get_texto_codigo_de_datos_texto(pnbustext_datos_texto_t* datos_texto)
{
    REQUIRE_NOT_NULL_OR(datos_texto, nullptr);
    return datos_texto->texto_codigo;
}

void pnbustext_destruye_datos_texto(pnbustext_datos_texto_t** datos_texto)
{
    REQUIRE_NOT_NULL(datos_texto);
    REQUIRE_NOT_NULL(*datos_texto);
    // The record is packed: its fields are taken out before they are freed.
    pnbustext_datos_texto_t* d = *datos_texto;
    // Every pointer the record owns must be freed here and duplicated in copia_profunda, or an
    // accepted copy would share it with the original.
    for (WCHAR* texto : {d->texto_codigo, d->descripcion, d->adicional})
        widestr_nousar_destruye(&texto, vk_modulo, __LINE__);
    Imagen_t* icono = d->icono;
    imagen_destruye_opcional(&icono);
    vk::destroy(datos_texto);
}

// The filter rule.

ArrCADENA_u pnbustxt_palabras_filtradas_para_buscar(const WCHAR* texto)
{
    // The caller owns the array returned. A filter without text gives an empty array, which
    // cumple_palabras takes as matching everything.
    ArrCADENA_u palabras = arr_CreaCADENA_u(0);
    if (widestr_nousar_hay_texto(texto) != CIERTO)
        return palabras;
    // "Árbol  ROJO", with two blanks, splits into "Árbol", "" and "ROJO", and ends as "arbol" and
    // "rojo".
    const vk::OwnedTexts piezas{arraystr_lista_subcadenas_u(texto, u" ")};
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(piezas); ++i) {
        std::u16string palabra = arr_GetCADENA_u(piezas, i);
        normaliza(palabra);
        // Two blanks in a row leave an empty word, which every text holds.
        if (!palabra.empty())
            arr_AppendCADENA_u(palabras, palabra.c_str());
    }
    return palabras;
}

void vk::edit::texto_normalizado(const pnbustext_datos_texto_t* datos, std::u16string& destino)
{
    // Folding starts where the new text begins, so texts already gathered in `destino` are not
    // folded again.
    const size_t desde = destino.size();
    destino.append(datos->texto_codigo);
    // The blank keeps a filter word from matching across two fields: code "xa" and description
    // "by" do not contain "ab".
    destino.push_back(u' ');
    destino.append(datos->descripcion);
    destino.push_back(u' ');
    destino.append(datos->adicional);
    normaliza(destino, desde);
}

std::vector<std::u16string_view> vk::edit::vistas_palabras(ArrCADENA_u palabras)
{
    std::vector<std::u16string_view> vistas(arr_NumElemsCADENA_u(palabras));
    // A word left unset stays a view with no characters at all, which
    // cumple_palabras finds in no text; an empty word is in every text.
    for (uint32_t i = 0; i < vistas.size(); ++i)
        if (const WCHAR* palabra = arr_GetCADENA_u(palabras, i))
            vistas[i] = palabra;
    return vistas;
}

bool vk::edit::cumple_palabras(const std::vector<std::u16string_view>& palabras, std::u16string_view normalizado,
                               bool todas)
{
    if (palabras.empty())
        return true;
    bool alguna = false;
    for (const std::u16string_view palabra : palabras) {
        const bool esta = palabra.data() != nullptr && normalizado.find(palabra) != std::u16string_view::npos;
        if (todas && !esta)
            return false;
        alguna = alguna || esta;
    }
    // Right for both modes: with `todas`, getting this far means that no word was missing. Against
    // "arbol rojo", the words "rojo" and "sol" fail with `todas` and pass without it.
    return alguna;
}

qzbool pnbustxt_texto_cumple_filtro(ArrCADENA_u palabras, const WCHAR* texto)
{
    return pnbustxt_texto_cumple_filtro_ex(palabras, texto, CIERTO);
}

// Only `texto` is folded here. The words must come already folded, as
// pnbustxt_palabras_filtradas_para_buscar returns them, or "Rojo" would match nothing. A null
// `palabras` fails, unlike an empty array.
qzbool pnbustxt_texto_cumple_filtro_ex(ArrCADENA_u palabras, const WCHAR* texto, qzbool todas)
{
    REQUIRE_NOT_NULL_OR(palabras, FALSO);
    std::u16string normalizado = texto != nullptr ? texto : u"";
    normaliza(normalizado);
    return cumple_palabras(vistas_palabras(palabras), normalizado, todas == CIERTO) ? CIERTO : FALSO;
}

// Search texts.

void pnbustxt_concatena_ruta_busqueda(WCHAR** ruta, const WCHAR* texto)
{
    REQUIRE_NOT_NULL(ruta);
    std::u16string cola;
    // The separator depends on what `*ruta` holds, not on `texto`: adding an empty text to "A"
    // gives "A / ".
    if (widestr_nousar_hay_texto(*ruta) == CIERTO)
        cola = u" / ";
    cola += texto != nullptr ? texto : u"";
    agrega(ruta, cola);
}

void pnbustxt_append_palabra_a_supertexto(WCHAR** supertexto, const WCHAR* palabra, qzbool entre_comillas)
{
    REQUIRE_NOT_NULL(supertexto);
    // The blank goes in front even when the supertext is still empty, so a first quoted word rojo
    // gives a blank followed by "rojo".
    std::u16string cola = u" ";
    const bool comillas = entre_comillas == CIERTO;
    if (comillas)
        cola += u'"';
    cola += palabra != nullptr ? palabra : u"";
    if (comillas)
        cola += u'"';
    agrega(supertexto, cola);
}

void pnbustxt_append_palabra_original_a_supertexto(WCHAR** supertexto, WCHAR** palabra, qzbool entre_comillas)
{
    REQUIRE_NOT_NULL(supertexto);
    REQUIRE_NOT_NULL(palabra);
    // The word is copied into the supertext before it is freed; the caller gives it up.
    pnbustxt_append_palabra_a_supertexto(supertexto, *palabra, entre_comillas);
    widestr_nousar_destruye(palabra, vk_modulo, __LINE__);
}

// A search button's looks.

Imagen_t* pnbustxt_icono_boton_buscar()
{
    return imagen_nousar_carga_recurso(icono_recurso_lst_buscar, 0, vk_modulo, "lst_buscar");
}

Imagen_t* pnbustxt_icono_boton_buscar2()
{
    return imagen_nousar_carga_recurso(pnbustxt_icono_recurso_buscar, 0, vk_modulo, "buscar");
}

const WCHAR* pnbustxt_texto_boton_buscar()
{
    return nousar_original_u(msg_botones_buscar);
}
