// The typed column record, the walk to the sub-structure and the factory that
// turns a record into a column of the list control.
#include "lists/lscolgen_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/lista.h"

#include <cstring>

// Turns lscolgen_t records into columns of a list control and, when a cell is served, leads from a
// row to the structure that holds its data. A record is made first, then passed to one of the
// creators or append functions, which all end in lscolgen_crea_columna_lista; that picks the list
// constructor by type and adds tooltip, help and button. Most constructors receive the record
// itself as callback data, so it has to outlive the use of its column. lscolgen_destruye ends the
// record's life.
VK_MODULO("lscolgen (VORMIKA.DLL)")

namespace {

/// The format of a title followed by its unit symbol.
constexpr const WCHAR* formato_titulo_con_unidad = u"%s (%s)";

// Copies the pointer out byte by byte, so the field needs no particular alignment or declared
// type. The caller must pass a non-null registro and an offset at which a pointer is really
// stored; neither is checked here.
void* lee_puntero(const void* registro, size_t offset)
{
    void* p = nullptr;
    std::memcpy(&p, static_cast<const char*>(registro) + offset, sizeof p);
    return p;
}

// Builds one text per entry of valores_enum, in the same order, so text i belongs to value i.
// Exactly one of the two text functions must be set; with none or both the result is null, which
// makes crea_por_tipo give up the column.
ArrCADENA_u textos_de_enum(const lscolgen_t* c)
{
    REQUIRE_TEXT_OR(c->func_get_texto != nullptr || c->func_get_texto_u != nullptr,
                    "func_get_texto != NULL || func_get_texto_u != NULL", nullptr);
    REQUIRE_TEXT_OR(c->func_get_texto == nullptr || c->func_get_texto_u == nullptr, "func_get_texto_u == NULL",
                    nullptr);
    // A record without valores_enum yields an empty array rather than null, so the column is still
    // created, with no texts to choose from.
    const uint32_t n = c->valores_enum != nullptr ? arr_NumElemsULong(c->valores_enum) : 0;
    ArrCADENA_u textos = arr_CreaCADENA_u(0);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t valor = arr_GetULong(c->valores_enum, i);
        if (c->func_get_texto != nullptr)
            arr_AppendCADENA_u(textos, vk::Wide{c->func_get_texto(valor)});
        else
            arr_AppendCADENA_u(textos, c->func_get_texto_u(valor));
    }
    return textos;
}

// The title of the real-number columns, with the unit symbol when asked.
vk::OwnedWide titulo_con_unidad(const lscolgen_t* c)
{
    // Stays null unless the header is to show a unit and the type has one. With the title
    // "Longitud" and the symbol "mm" the result is "Longitud (mm)"; with a null symbol the title
    // is copied unchanged.
    const WCHAR* simbolo = nullptr;
    if (c->unidades_en_cabecera == CIERTO) {
        if (c->tipo == lscolgen_tipo::i_TIPO_DOUBLE && c->unidad != VK_SIN_UNIDAD)
            simbolo = cnv_strextunids(c->unidad);
        else if (c->tipo == lscolgen_tipo::i_TIPO_DOUBLE_UDC)
            simbolo = qzudcuso_texto_de_unidades(c->uso_unidad);
    }
    if (simbolo != nullptr)
        return vk::formatted(formato_titulo_con_unidad, c->titulo.get(), simbolo);
    return vk::OwnedWide{vk::copy_or_null(c->titulo)};
}

// Chooses the list constructor and its get, set and validation callbacks by c->tipo. Every type
// except i_TIPO_NORMAL_DOUBLE passes c on as the callbacks' data. The flag editable comes from the
// caller and may differ from c->es_editable, so use the parameter here and not the field.
Columna_t* crea_por_tipo(lscolgen_t* c, size_t offset, vk_lista_fila_a_estructura_t fila, qzbool editable)
{
    using namespace vk::lscolgen::celdas;
    namespace t = lscolgen_tipo;
    const qzbool opcion = c->opcion_columna;
    switch (c->tipo) {
    case t::i_TIPO_DOUBLE:
        return lista_nousar_columnaCreaGenDouble_u(titulo_con_unidad(c), offset, fila, &get_double, &set_double,
                                                   &valido_double, nullptr, &editable_double, &lscolgen_compara_filas,
                                                   c->minimo, c->maximo, c->precision, c->unidad, editable, opcion, c);
    case t::i_TIPO_DOUBLE_UDC:
        return lista_nousar_columnaCreaGenericaUConDatoExtra_u(titulo_con_unidad(c), offset, nullptr, &get_udc,
                                                               &set_udc, &valido_udc, nullptr, nullptr,
                                                               &lscolgen_compara_filas, editable, opcion, c);
    case t::i_TIPO_CADENA:
        return lista_nousar_columnaCreaGenCadena_u(c->titulo, offset, fila, &get_cadena, &set_cadena, &valido_cadena,
                                                   nullptr, nullptr, &lscolgen_compara_filas, editable, opcion, c);
    case t::i_TIPO_CADENA_u:
        return lista_nousar_columnaCreaGenCadena_U(c->titulo, offset, fila, &get_cadena_u, &set_cadena_u,
                                                   &valido_cadena_u, nullptr, nullptr, &lscolgen_compara_filas,
                                                   editable, opcion, c);
    // The braces give textos its own scope; without them the later case labels would jump over its
    // initialisation, which C++ rejects. The array is owned by this block and released on leaving
    // it, whereas i_TIPO_POPUP_ULONG uses the textos_popup held by the record.
    case t::i_TIPO_POPUP_ENUM: {
        const vk::OwnedTexts textos{textos_de_enum(c)};
        if (textos == nullptr)
            return nullptr;
        return lista_nousar_columnaCreaGenPopupArr_u(c->titulo, offset, fila, textos, &get_enum, &set_enum,
                                                     &valido_enum, nullptr, nullptr, &lscolgen_compara_filas, editable,
                                                     opcion, c);
    }
    // Shares its get, set and validation callbacks with i_TIPO_ULONG, so a change to any of them
    // affects both kinds of column.
    case t::i_TIPO_POPUP_ULONG:
        return lista_nousar_columnaCreaGenPopupArr_u(c->titulo, offset, fila, c->textos_popup, &get_ulong, &set_ulong,
                                                     &valido_ulong, nullptr, nullptr, &lscolgen_compara_filas, editable,
                                                     opcion, c);
    // Like i_TIPO_DOUBLE, this passes an editable_ callback besides the fixed editable flag; the
    // other types pass the flag alone.
    case t::i_TIPO_BOOL:
        return lista_nousar_columnaCreaGenBoolUnicode(c->titulo, offset, fila, &get_bool, &set_bool, &valido_bool,
                                                      nullptr, &editable_bool, &lscolgen_compara_filas, editable,
                                                      opcion, c);
    case t::i_TIPO_ULONG:
        return lista_nousar_columnaCreaGenULong_u(
            c->titulo, offset, fila, &get_ulong, &set_ulong, &valido_ulong, nullptr, nullptr, &lscolgen_compara_filas,
            static_cast<double>(c->minimo_ulong), static_cast<double>(c->maximo_ulong), editable, opcion, c);
    case t::i_TIPO_LONG:
        return lista_nousar_columnaCreaGenLong_u(c->titulo, offset, fila, &get_long, &set_long, &valido_long, nullptr,
                                                 nullptr, &lscolgen_compara_filas, static_cast<double>(c->minimo_long),
                                                 static_cast<double>(c->maximo_long), editable, opcion, c);
    // Reads c->offset_estructura and not the offset parameter, so the value stored when the record
    // was made has to be intact at this point. The constructor gets neither c nor the shared
    // callbacks.
    case t::i_TIPO_NORMAL_DOUBLE:
        // The record's offset is still the double field's offset in the row.
        return lista_nousar_columnaCreaNum_u(c->titulo, nullptr, c->offset_estructura, nullptr, vk_campo::real,
                                             editable, c->minimo, c->maximo, c->precision, c->unidad, nullptr, opcion,
                                             FALSO);
    case t::i_TIPO_CBFECHA:
        // Dates sort by the record's rule, day by day.
        return lista_nousar_columnaCreaGenTM_u(c->titulo, offset, fila, &get_fecha, &set_fecha, nullptr, nullptr,
                                               &lscolgen_compara_filas, editable, opcion, FALSO, c);
    // Sorts with its own comparison function instead of lscolgen_compara_filas, which the other
    // callback-based types use.
    case t::i_TIPO_DOUBLE_CALLBACK:
        return lista_nousar_columnaCreaGenericaUConDatoExtra_u(c->titulo, offset, nullptr, &get_callback, &set_callback,
                                                               &valido_callback, nullptr, nullptr,
                                                               &lscolgen_compara_double_callback, editable, opcion, c);
    default: REPORT_UNHANDLED(); return nullptr;
    }
}

} // namespace

// Each entry of subestructuras is the byte offset of a pointer inside the structure reached so
// far. With the offsets 8 and 24, it reads the pointer at byte 8 of estructura, then the one at
// byte 24 of the structure that points to. An empty or null list returns estructura itself, and a
// null pointer on the way ends the walk with null.
void* vk::lscolgen::lscolgen_obtiene_subestructura(const lscolgen_t* columna, void* estructura)
{
    void* actual = estructura;
    const uint32_t n = columna->subestructuras != nullptr ? arr_NumElemsULong(columna->subestructuras) : 0;
    for (uint32_t i = 0; i < n && actual != nullptr; ++i)
        actual = lee_puntero(actual, arr_GetULong(columna->subestructuras, i));
    return actual;
}

// Here offset locates the pointer to the structure within the row's record, and the walk starts
// from that pointer. Callers must expect null, either because the row gives no record of
// lscolgen_tipo_fila or because a pointer along the path is null.
void* vk::lscolgen::subestructura_de_fila(const lscolgen_t* columna, Lista_t* lista, uint32_t fila, size_t offset)
{
    void* registro = lista_filaObtener2(lista, fila, lscolgen_tipo_fila);
    if (registro == nullptr)
        return nullptr;
    return lscolgen_obtiene_subestructura(columna, lee_puntero(registro, offset));
}

Columna_t* vk::lscolgen::lscolgen_crea_columna_lista(lscolgen_t* columna_generica, size_t offset_estructura,
                                                     vk_lista_fila_a_estructura_t fila_a_estructura,
                                                     uint32_t no_editable)
{
    REQUIRE_NOT_NULL_OR(columna_generica, nullptr);
    qzbool editable = FALSO;
    // The argument can only take editing away: 0 follows the record's es_editable, 1 forces a
    // read-only column, and any other value is reported and yields no column.
    switch (no_editable) {
    case 0: editable = columna_generica->es_editable; break;
    case 1: editable = FALSO; break;
    default: REPORT_UNHANDLED(); return nullptr;
    }
    Columna_t* columna = crea_por_tipo(columna_generica, offset_estructura, fila_a_estructura, editable);
    if (columna == nullptr)
        return nullptr;
    // Must come after crea_por_tipo, because i_TIPO_NORMAL_DOUBLE still needs the old value. If
    // the record was made with 16 and this call gets 0, the column is built with 16 and only then
    // does the field become 0. A failed creation returns earlier and leaves the field as it was.
    columna_generica->offset_estructura = offset_estructura;
    if (columna_generica->tooltip_opcional != nullptr) {
        lista_columnaSetTooltip_u(columna, columna_generica->tooltip_opcional);
        lista_columnaSetAyuda_u(columna, columna_generica->tooltip_opcional);
    }
    if (columna_generica->se_establece_como_boton == CIERTO) {
        // Without a visibility function the column gets its buttons with no per-cell test;
        // otherwise es_boton_visible is installed with the record as its data. The receptor added
        // below is needed in both cases.
        if (columna_generica->func_es_boton_visible_en_celda == nullptr)
            lista_nousar_columnaEstableceBotones(nullptr, nullptr, columna, nullptr, nullptr);
        else
            lista_nousar_columnaEstableceBotones_u(nullptr, nullptr, columna, &es_boton_visible, columna_generica);
        lista_anadeReceptorDeColumna(columna, receptor_boton_celda(columna_generica, offset_estructura));
    }
    return columna;
}

// Works on copies of both texts, so the caller keeps its own strings. The type is not checked
// here; an unknown one only shows when a column is created. The list of sub-structures starts
// empty, which means the row's own structure.
lscolgen_t* vk::lscolgen::lscolgen_crea_columna_generica(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                         uint32_t tipo, size_t offset_estructura)
{
    auto* c = vk::make<lscolgen_t>();
    c->titulo.reset(vk::copy_or_null(titulo));
    c->tooltip_opcional.reset(vk::copy_or_null(tooltip_opcional));
    c->tipo = tipo;
    c->offset_estructura = offset_estructura;
    c->subestructuras.reset(arr_CreaULong(0));
    return c;
}

void lscolgen_destruye(lscolgen_t** columna)
{
    REQUIRE_NOT_NULL(columna);
    REQUIRE_NOT_NULL(*columna);
    lscolgen_t* c = *columna;
    // The extra data is released only if the record carries a function for it; otherwise it
    // remains the responsibility of whoever set it. This and the callbacks must go before
    // vk::destroy, since they are reached through the record.
    if (c->func_destruye_dato_extra != nullptr && c->dato_extra != nullptr)
        c->func_destruye_dato_extra(&c->dato_extra);
    callback_nousar_destruye(&c->callback_para_celda_boton);
    callback_nousar_destruye(&c->callback_get_double);
    callback_nousar_destruye(&c->callback_set_double);
    vk::destroy(columna);
}

Columna_t* lscolgen_nousar_columna_crea_generica(lscolgen_t* columna_generica, size_t offset_estructura)
{
    REQUIRE_NOT_NULL_OR(columna_generica, nullptr);
    // Cell tooltips are installed with the list at hand, and this function has none, so a record
    // with func_tooltip must go through the append functions instead.
    REQUIRE_TEXT_OR(columna_generica->func_tooltip == nullptr, "columna_generica->func_tooltip == NULL", nullptr);
    return vk::lscolgen::lscolgen_crea_columna_lista(columna_generica, offset_estructura, nullptr, 0);
}

Columna_t* lscolgen_nousar_columna_crea_generica_no_editable(lscolgen_t* columna_generica, size_t offset_estructura)
{
    REQUIRE_NOT_NULL_OR(columna_generica, nullptr);
    REQUIRE_TEXT_OR(columna_generica->func_tooltip == nullptr, "columna_generica->func_tooltip == NULL", nullptr);
    return vk::lscolgen::lscolgen_crea_columna_lista(columna_generica, offset_estructura, nullptr, 1);
}

// The variant for rows whose structure is obtained by a function, which is therefore mandatory;
// the other creators pass null in its place.
Columna_t*
lscolgen_nousar_columna_crea_generica_ptr(lscolgen_t* columna_generica, size_t offset_estructura,
                                          vk_lista_fila_a_estructura_t func_obtiene_estructura_a_partir_de_fila)
{
    REQUIRE_NOT_NULL_OR(columna_generica, nullptr);
    REQUIRE_NOT_NULL_OR(func_obtiene_estructura_a_partir_de_fila, nullptr);
    REQUIRE_TEXT_OR(columna_generica->func_tooltip == nullptr, "columna_generica->func_tooltip == NULL", nullptr);
    return vk::lscolgen::lscolgen_crea_columna_lista(columna_generica, offset_estructura,
                                                     func_obtiene_estructura_a_partir_de_fila, 0);
}

namespace {

// Creates the column, installs the cell tooltip if the record has one, hands the column out and
// finally adds it to the list. When creation fails, the list is unchanged and *salida is not
// written, so a caller that needs to detect this should set it to null beforehand.
void append_columna(lscolgen_t* columna_generica, Lista_t* lista, size_t offset_estructura, Columna_t** salida,
                    uint32_t no_editable)
{
    REQUIRE_NOT_NULL(columna_generica);
    REQUIRE_NOT_NULL(lista);
    Columna_t* columna =
        vk::lscolgen::lscolgen_crea_columna_lista(columna_generica, offset_estructura, nullptr, no_editable);
    if (columna == nullptr)
        return;
    if (columna_generica->func_tooltip != nullptr)
        vk::lscolgen::pon_tooltip_celda(columna_generica, offset_estructura, lista, columna);
    if (salida != nullptr)
        *salida = columna;
    lista_columnaAnade(lista, columna);
}

} // namespace

void lscolgen_nousar_append_columna(lscolgen_t* columna_generica, Lista_t* lista, size_t offset_estructura,
                                    Columna_t** columna)
{
    append_columna(columna_generica, lista, offset_estructura, columna, 0);
}

void lscogen_append_columna_no_editable(lscolgen_t* columna_generica, Lista_t* lista, size_t offset_estructura,
                                        Columna_t** columna)
{
    append_columna(columna_generica, lista, offset_estructura, columna, 1);
}
