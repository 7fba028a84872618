// Rows that show or edit one value: static texts, text edits, unsigned and
// double numbers, pairs and triples of doubles, and dates.
#include "composition/pnpanel_interno.h"
#include "editforms/edit_interno.h"
#include "support/check.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/fundal.h"
#include "platform/fundal2.h"
#include "platform/qzarmath.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/sttext.h"

VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

using vk::Wide;

namespace {

struct OpcionesTextoSimple
{
    const WCHAR* titulo = nullptr;
    const WCHAR* texto = nullptr;
    qzbool negrita = FALSO;
    const WCHAR* texto_unidades = nullptr;
};

i_edit_t* pnpanel_crea_ed_texto_simple(const OpcionesTextoSimple& o, StText_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_TEXTO_SIMPLE);
    edit->entidad_ed_texto_simple.titulo.reset(vk::copy_or_null(o.titulo));
    edit->entidad_ed_texto_simple.texto_unidades.reset(vk::copy_or_null(o.texto_unidades));
    Componente_t* comp = o.negrita == CIERTO ? sttext_creaNegrita_u(texto_o_vacio(o.texto))
                                             : sttext_creaSimple_u(texto_o_vacio(o.texto));
    edit->entidad_ed_texto_simple.comp_sttext = comp;
    if (out != nullptr)
        *out = sttext_getStText(comp);
    return edit;
}

// A number as the base libraries write it: a point, `decimales` decimals,
// whatever the process locale.
vk::OwnedWide texto_numero(double numero, uint32_t decimales)
{
    constexpr uint32_t reservado = 0;
    constexpr qzbool con_ceros = FALSO;
    return vk::OwnedWide{convers_texto_ex(reservado, numero, VK_SIN_UNIDAD, decimales, con_ceros, reservado)};
}

} // namespace

Convers vk::edit::convers_simple(double minimo, double maximo, uint32_t unidad, double precision)
{
    Convers c{};
    c.minimo = minimo;
    c.maximo = maximo;
    c.unidad = unidad;
    c.precision = precision;
    return c;
}

i_edit_t* pnpanel_ed_texto_simple_u(const WCHAR* titulo, const WCHAR* texto, StText_t** out)
{
    return pnpanel_crea_ed_texto_simple({.titulo = titulo, .texto = texto}, out);
}

i_edit_t* pnpanel_ed_texto_simple_con_unidades_u(const WCHAR* titulo, const WCHAR* texto, const WCHAR* texto_unidades,
                                                 StText_t** out)
{
    return pnpanel_crea_ed_texto_simple({.titulo = titulo, .texto = texto, .texto_unidades = texto_unidades}, out);
}

i_edit_t* pnpanel_ed_texto_simple_con_unidades_y_negrita_u(const WCHAR* titulo, const WCHAR* texto,
                                                           const WCHAR* texto_unidades, StText_t** out)
{
    return pnpanel_crea_ed_texto_simple(
        {.titulo = titulo, .texto = texto, .negrita = CIERTO, .texto_unidades = texto_unidades}, out);
}

i_edit_t* pnpanel_ed_texto_simple(const char* titulo, const char* texto, StText_t** out)
{
    return pnpanel_ed_texto_simple_con_unidades(titulo, texto, nullptr, out);
}

i_edit_t* pnpanel_ed_texto_simple_con_unidades(const char* titulo, const char* texto, const char* texto_unidades,
                                               StText_t** out)
{
    return pnpanel_ed_texto_simple_con_unidades_u(Wide{titulo}, Wide{texto}, Wide{texto_unidades}, out);
}

i_edit_t* pnpanel_ed_texto_simple_con_unidades_y_negrita(const char* titulo, const char* texto,
                                                         const char* texto_unidades, StText_t** out)
{
    return pnpanel_ed_texto_simple_con_unidades_y_negrita_u(Wide{titulo}, Wide{texto}, Wide{texto_unidades}, out);
}

i_edit_t* pnpanel_ed_texto_double_simple_sinconv_u(const WCHAR* titulo, double numero, uint32_t decimales,
                                                   const WCHAR* texto_unidades, StText_t** out)
{
    const auto texto = texto_numero(numero, decimales);
    return pnpanel_crea_ed_texto_simple({.titulo = titulo, .texto = texto, .texto_unidades = texto_unidades}, out);
}

i_edit_t* pnpanel_ed_texto_double_simple_sinconv_y_negrita_u(const WCHAR* titulo, double numero, uint32_t decimales,
                                                             const WCHAR* texto_unidades, StText_t** out)
{
    const auto texto = texto_numero(numero, decimales);
    return pnpanel_crea_ed_texto_simple(
        {.titulo = titulo, .texto = texto, .negrita = CIERTO, .texto_unidades = texto_unidades}, out);
}

i_edit_t* pnpanel_ed_texto_double_simple_sinconv_y_negrita(const char* titulo, double numero, uint32_t decimales,
                                                           const char* texto_unidades, StText_t** out)
{
    return pnpanel_ed_texto_double_simple_sinconv_y_negrita_u(Wide{titulo}, numero, decimales, Wide{texto_unidades},
                                                              out);
}

i_edit_t* pnpanel_ed_texto_dato_udc_u(const WCHAR* titulo, const WCHAR* texto, qzbool negrita, uso_unidad_t* uso,
                                      qzbool con_unidades, StText_t** out)
{
    const WCHAR* unidades = nullptr;
    if (con_unidades == CIERTO) {
        REQUIRE_NOT_NULL_OR(uso, nullptr);
        unidades = qzudcuso_texto_de_unidades(uso);
    }
    return pnpanel_crea_ed_texto_simple(
        {.titulo = titulo, .texto = texto, .negrita = negrita, .texto_unidades = unidades}, out);
}

i_edit_t* pnpanel_ed_texto_double_simple_udc_u(const WCHAR* titulo, double numero, qzbool negrita, uso_unidad_t* uso,
                                               uint16_t opciones, qzbool con_unidades, StText_t** out)
{
    REQUIRE_NOT_NULL_OR(uso, nullptr);
    const vk::OwnedWide texto{qzudcuso_texto_ex(uso, numero, opciones, 0)};
    return pnpanel_ed_texto_dato_udc_u(titulo, texto, negrita, uso, con_unidades, out);
}

i_edit_t* pnpanel_ed_texto_simple_multilinea_u(const WCHAR* titulo, const WCHAR* texto, uint16_t ancho, StText_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_TEXTO_SIMPLE_MULTILINEA);
    edit->entidad_ed_texto_simple_multilinea.titulo.reset(vk::copy_or_null(titulo));
    Componente_t* comp = sttext_creaSimple_u(texto_o_vacio(texto));
    sttext_establaceAnchoMaximo(sttext_getStText(comp), ancho);
    edit->entidad_ed_texto_simple_multilinea.comp_sttext = comp;
    if (out != nullptr)
        *out = sttext_getStText(comp);
    return edit;
}

// Text edits.

namespace {

void pon_edit_texto(i_edit_t* edit, const WCHAR* titulo, uint16_t num_caracteres, EditText_t* control, EditText_t** out)
{
    edit->entidad_ed_texto.titulo.reset(vk::copy_or_null(titulo));
    edit->entidad_ed_texto.num_caracteres = num_caracteres;
    edit->entidad_ed_texto.comp_edit = edittext_getComp(control);
    if (out != nullptr)
        *out = control;
}

} // namespace

void vk::edit::rellena_texto(i_edit_t* edit, const char* nombre, const WCHAR* titulo, WCHAR** valor,
                             uint16_t num_caracteres, EditText_t** out)
{
    pon_edit_texto(edit, titulo, num_caracteres, nousar_edittext_creaConDato_u(nombre, valor, num_caracteres), out);
}

i_edit_t* pnpanel_ed_texto_u(const char* nombre, const WCHAR* titulo, WCHAR** valor, uint16_t num_caracteres,
                             EditText_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_TEXTO);
    rellena_texto(edit, nombre, titulo, valor, num_caracteres, out);
    return edit;
}

i_edit_t* pnpanel_ed_texto_con_valor_defecto_u(const char* nombre, const WCHAR* titulo, WCHAR** valor,
                                               const WCHAR* valor_defecto, qzbool* estado_defecto,
                                               uint16_t num_caracteres, EditText_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_TEXTO);
    pon_edit_texto(edit, titulo, num_caracteres,
                   nousar_edittext_creaConValorDefecto_u(nombre, valor, valor_defecto, estado_defecto, num_caracteres),
                   out);
    return edit;
}

i_edit_t* pnpanel_ed_texto_con_texto_unidades_u(const char* nombre, const WCHAR* titulo, WCHAR** valor,
                                                uint16_t num_caracteres, const WCHAR* texto_unidades, EditText_t** out)
{
    i_edit_t* edit = pnpanel_ed_texto_u(nombre, titulo, valor, num_caracteres, out);
    edit->entidad_ed_texto.texto_unidades.reset(vk::copy_or_null(texto_unidades));
    if (widestr_nousar_hay_texto(texto_unidades) == CIERTO)
        edittext_setAlinearDerecha(edit->entidad_ed_texto.comp_edit);
    return edit;
}

i_edit_t* pnpanel_ed_texto_a(const char* nombre, const WCHAR* titulo, char** valor, uint16_t num_caracteres,
                             EditText_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_TEXTO);
    pon_edit_texto(edit, titulo, num_caracteres, nousar_edittext_creaConDato(nombre, valor, num_caracteres), out);
    return edit;
}

i_edit_t* pnpanel_ed_texto(const char* nombre, const char* titulo, char** valor, uint16_t num_caracteres,
                           EditText_t** out)
{
    return pnpanel_ed_texto_a(nombre, Wide{titulo}, valor, num_caracteres, out);
}

i_edit_t* pnpanel_ed_texto_multilinea_u(const char* nombre, const WCHAR* titulo, WCHAR** valor, uint32_t filas,
                                        uint32_t columnas, EditText_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_TEXTO_MULTILINEA);
    Componente_t* area = vk::pnpanel::pnpanel_crea_area_texto_con_dato(nombre, valor, filas, columnas);
    edit->entidad_ed_texto.titulo.reset(vk::copy_or_null(titulo));
    edit->entidad_ed_texto.num_caracteres = cambtipo_unsigned_long_a_unsigned_short(columnas);
    edit->entidad_ed_texto.comp_edit = area;
    if (out != nullptr)
        *out = edittext_getEditText(area);
    return edit;
}

// Unsigned numbers.

namespace {

inline constexpr uint32_t paso_entero = 1;

} // namespace

namespace {

void pon_ulong(i_edit_t* edit, const WCHAR* titulo, uint32_t* valor, uint32_t minimo, uint32_t maximo,
               const WCHAR* texto_unidades, EditULong_t* control, EditULong_t** out)
{
    auto& e = edit->entidad_ed_ulong;
    e.titulo.reset(vk::copy_or_null(titulo));
    e.valor = valor;
    e.minimo = minimo;
    e.maximo = maximo;
    e.texto_unidades.reset(vk::copy_or_null(texto_unidades));
    e.comp_edit = editulon_getComp(control);
    if (out != nullptr)
        *out = control;
}

} // namespace

void vk::edit::rellena_ulong(i_edit_t* edit, const char* nombre, const WCHAR* titulo, uint32_t* valor, uint32_t minimo,
                             uint32_t maximo, const WCHAR* texto_unidades, EditULong_t** out)
{
    pon_ulong(edit, titulo, valor, minimo, maximo, texto_unidades,
              nousar_editulon_crea_u(nombre, valor, minimo, maximo, paso_entero, VK_SIN_UNIDAD, texto_o_vacio(titulo),
                                     i_edit_defecto::num_caracteres_numero),
              out);
}

i_edit_t* pnpanel_ed_ulong_con_valor_defecto_u(const char* nombre, const WCHAR* titulo, uint32_t* valor,
                                               uint32_t valor_defecto, uint32_t* estado_defecto, uint32_t minimo,
                                               uint32_t maximo, EditULong_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_ULONG);
    pon_ulong(edit, titulo, valor, minimo, maximo, nullptr,
              nousar_editulon_creaConValorDefecto_u(nombre, valor, valor_defecto, minimo, maximo, paso_entero,
                                                    VK_SIN_UNIDAD, texto_o_vacio(titulo),
                                                    i_edit_defecto::num_caracteres_numero, estado_defecto),
              out);
    return edit;
}

i_edit_t* pnpanel_ed_ulong_u(const char* nombre, const WCHAR* titulo, uint32_t* valor, uint32_t minimo, uint32_t maximo,
                             EditULong_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_ULONG);
    rellena_ulong(edit, nombre, titulo, valor, minimo, maximo, nullptr, out);
    return edit;
}

i_edit_t* pnpanel_ed_ulong_con_texto_unidades_u(const char* nombre, const WCHAR* titulo, uint32_t* valor,
                                                uint32_t minimo, uint32_t maximo, const WCHAR* texto_unidades,
                                                EditULong_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_ULONG);
    rellena_ulong(edit, nombre, titulo, valor, minimo, maximo, texto_unidades, out);
    return edit;
}

i_edit_t* pnpanel_ed_ulong(const char* nombre, const char* titulo, uint32_t* valor, uint32_t minimo, uint32_t maximo,
                           EditULong_t** out)
{
    return pnpanel_ed_ulong_u(nombre, Wide{titulo}, valor, minimo, maximo, out);
}

i_edit_t* pnpanel_ed_ulong_con_texto_unidades(const char* nombre, const char* titulo, uint32_t* valor, uint32_t minimo,
                                              uint32_t maximo, const char* texto_unidades, EditULong_t** out)
{
    return pnpanel_ed_ulong_con_texto_unidades_u(nombre, Wide{titulo}, valor, minimo, maximo, Wide{texto_unidades},
                                                 out);
}

i_edit_t* pnpanel_ed_ushort_u(const char* nombre, const WCHAR* titulo, uint16_t* valor, uint16_t minimo,
                              uint16_t maximo, EditUShort_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_USHORT);
    auto& e = edit->entidad_ed_ushort;
    e.titulo.reset(vk::copy_or_null(titulo));
    e.valor = valor;
    e.minimo = minimo;
    e.maximo = maximo;
    EditUShort_t* control = nousar_editusho_crea_u(nombre, valor, minimo, maximo, paso_entero, VK_SIN_UNIDAD,
                                                   texto_o_vacio(titulo), i_edit_defecto::num_caracteres_numero);
    e.comp_edit = editusho_getComp(control);
    if (out != nullptr)
        *out = control;
    return edit;
}

// Doubles.

void vk::edit::pnpanel_crea_editdoub_edit(EntidadEdDouble& e, const char* nombre, const WCHAR* titulo, double* valor,
                                          const Convers& convers, const WCHAR* texto_unidades, EditDouble_t** out,
                                          const DefectoDouble* defecto)
{
    REQUIRE(convers.func_crea_udusada == nullptr);
    e.titulo.reset(vk::copy_or_null(titulo));
    e.valor = valor;
    e.convers = convers;
    e.texto_unidades.reset(vk::copy_or_null(texto_unidades));
    const WCHAR* campo = texto_o_vacio(titulo);
    constexpr uint16_t ancho = i_edit_defecto::num_caracteres_numero;
    EditDouble_t* control =
        defecto != nullptr
            ? nousar_editdoub_creaConValorDefecto_u(nombre, valor, defecto->valor, convers.minimo, convers.maximo,
                                                    convers.precision, convers.unidad, campo, ancho, defecto->programa)
            : editdoub_nousar_crea_u(nombre, valor, convers.minimo, convers.maximo, convers.precision, convers.unidad,
                                     campo, ancho);
    e.comp_edit = editdoub_getComp(control);
    if (out != nullptr)
        *out = control;
}

void vk::edit::pnpanel_crea_edit_udusada_edit(EntidadEdDouble& e, const char* nombre, const WCHAR* titulo,
                                              double* valor, const Convers& convers,
                                              pnpanel_func_editud_set_intervalo_t func_editud_set_intervalo,
                                              qzbool con_intervalo, double minimo, double maximo, void** out)
{
    REQUIRE_NOT_NULL(convers.func_crea_udusada);
    REQUIRE_NOT_NULL(convers.func_crea_edit_udusada);
    if (con_intervalo == CIERTO)
        REQUIRE_NOT_NULL(func_editud_set_intervalo);
    e.titulo.reset(vk::copy_or_null(titulo));
    e.valor = valor;
    e.convers = convers;
    void* edit_ud = nullptr;
    e.comp_edit = convers.func_crea_edit_udusada(convers.func_crea_udusada, nombre, texto_o_vacio(titulo), 0,
                                                 i_edit_defecto::num_caracteres_numero, valor, &edit_ud);
    if (con_intervalo == CIERTO)
        func_editud_set_intervalo(edit_ud, minimo, maximo);
    if (out != nullptr)
        *out = edit_ud;
}

i_edit_t* pnpanel_ed_double_u(const char* nombre, const WCHAR* titulo, double* valor, double minimo, double maximo,
                              uint32_t unidad, double precision, EditDouble_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_DOUBLE);
    pnpanel_crea_editdoub_edit(edit->entidad_ed_double[0], nombre, titulo, valor,
                               convers_simple(minimo, maximo, unidad, precision), nullptr, out);
    return edit;
}

i_edit_t* pnpanel_ed_double(const char* nombre, const char* titulo, double* valor, double minimo, double maximo,
                            uint32_t unidad, double precision, EditDouble_t** out)
{
    return pnpanel_ed_double_u(nombre, Wide{titulo}, valor, minimo, maximo, unidad, precision, out);
}

i_edit_t* pnpanel_ed_double_con_valor_defecto_u(const char* nombre, const WCHAR* titulo, double* valor,
                                                double valor_defecto, double* estado_defecto, double minimo,
                                                double maximo, uint32_t unidad, double precision, EditDouble_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_DOUBLE);
    const DefectoDouble defecto{valor_defecto, estado_defecto};
    pnpanel_crea_editdoub_edit(edit->entidad_ed_double[0], nombre, titulo, valor,
                               convers_simple(minimo, maximo, unidad, precision), nullptr, out, &defecto);
    return edit;
}

i_edit_t* pnpanel_ed_double_sinconv_u(const char* nombre, const WCHAR* titulo, double* valor, double minimo,
                                      double maximo, const WCHAR* texto_unidades, double precision, EditDouble_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_DOUBLE);
    pnpanel_crea_editdoub_edit(edit->entidad_ed_double[0], nombre, titulo, valor,
                               convers_simple(minimo, maximo, VK_SIN_UNIDAD, precision), texto_unidades, out);
    return edit;
}

i_edit_t* pnpanel_ed_double_sinconv(const char* nombre, const char* titulo, double* valor, double minimo, double maximo,
                                    const char* texto_unidades, double precision, EditDouble_t** out)
{
    return pnpanel_ed_double_sinconv_u(nombre, Wide{titulo}, valor, minimo, maximo, Wide{texto_unidades}, precision,
                                       out);
}

i_edit_t* pnpanel_ed_double_sinconv_con_valor_defecto_u(const char* nombre, const WCHAR* titulo, double* valor,
                                                        double valor_defecto, double* estado_defecto, double minimo,
                                                        double maximo, const WCHAR* texto_unidades, double precision,
                                                        EditDouble_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_DOUBLE);
    const DefectoDouble defecto{valor_defecto, estado_defecto};
    pnpanel_crea_editdoub_edit(edit->entidad_ed_double[0], nombre, titulo, valor,
                               convers_simple(minimo, maximo, VK_SIN_UNIDAD, precision), texto_unidades, out, &defecto);
    return edit;
}

i_edit_t* pnpanel_nousar_ed_double_ud(const char* nombre, const WCHAR* titulo, double* valor,
                                      pnpanel_func_crea_udusada_t func_crea_udusada,
                                      pnpanel_func_crea_edit_udusada_t func_crea_edit_udusada,
                                      pnpanel_func_dato_udusada_t func_dato_udusada,
                                      pnpanel_func_num_caracteres_udusada_t func_num_caracteres_udusada,
                                      pnpanel_func_editud_set_intervalo_t func_editud_set_intervalo,
                                      qzbool con_intervalo, double minimo, double maximo, void** out)
{
    Convers convers = convers_simple(0, 0, VK_SIN_UNIDAD, 0);
    convers.func_crea_udusada = func_crea_udusada;
    convers.func_crea_edit_udusada = func_crea_edit_udusada;
    convers.func_dato_udusada = func_dato_udusada;
    convers.func_num_caracteres_udusada = func_num_caracteres_udusada;
    i_edit_t* edit = crea_edit(i_EDIT_DOUBLE);
    pnpanel_crea_edit_udusada_edit(edit->entidad_ed_double[0], nombre, titulo, valor, convers,
                                   func_editud_set_intervalo, con_intervalo, minimo, maximo, out);
    return edit;
}

i_edit_t* pnpanel_ed_texto_y_double_sinconv_u(const char* nombre, const WCHAR* titulo, WCHAR** texto,
                                              uint16_t num_caracteres, EditText_t** out_texto, double* valor,
                                              double minimo, double maximo, const WCHAR* texto_unidades,
                                              double precision, EditDouble_t** out)
{
    EditText_t* edit_texto = nousar_edittext_creaConDato_u(nombre, texto, num_caracteres);
    if (out_texto != nullptr)
        *out_texto = edit_texto;
    i_edit_t* edit = pnpanel_ed_double_sinconv_u(nombre, titulo, valor, minimo, maximo, texto_unidades, precision, out);
    edit->comp_antes_edit = edittext_getComp(edit_texto);
    return edit;
}

void pnpanel_ed_double_sin_titulo_a_izquierda(i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit);
    edit->entidad_ed_double[0].titulo_a_la_izquierda = FALSO;
}

// Pairs and triples: the first double carries the row title, every edit
// takes it as its field title.

namespace {

struct DoubleDeFila
{
    double* valor;
    Convers convers;
    const WCHAR* texto_unidades;
    EditDouble_t** out;
};

i_edit_t* crea_fila_doubles(uint32_t tipo, const char* nombre, const WCHAR* titulo,
                            std::initializer_list<DoubleDeFila> doubles)
{
    i_edit_t* edit = crea_edit(tipo);
    uint32_t k = 0;
    for (const DoubleDeFila& d : doubles) {
        EntidadEdDouble& e = edit->entidad_ed_double[k];
        pnpanel_crea_editdoub_edit(e, nombre, titulo, d.valor, d.convers, d.texto_unidades, d.out);
        if (k > 0)
            e.titulo = vk::OwnedWide{};
        ++k;
    }
    return edit;
}

} // namespace

i_edit_t* pnpanel_ed_double_double_u(const char* nombre, const WCHAR* titulo, double* valor1, double minimo1,
                                     double maximo1, uint32_t unidad1, double precision1, EditDouble_t** out1,
                                     double* valor2, double minimo2, double maximo2, uint32_t unidad2,
                                     double precision2, EditDouble_t** out2)
{
    return crea_fila_doubles(i_EDIT_DOUBLE_DOUBLE, nombre, titulo,
                             {{valor1, convers_simple(minimo1, maximo1, unidad1, precision1), nullptr, out1},
                              {valor2, convers_simple(minimo2, maximo2, unidad2, precision2), nullptr, out2}});
}

i_edit_t* pnpanel_ed_double_double(const char* nombre, const char* titulo, double* valor1, double minimo1,
                                   double maximo1, uint32_t unidad1, double precision1, EditDouble_t** out1,
                                   double* valor2, double minimo2, double maximo2, uint32_t unidad2, double precision2,
                                   EditDouble_t** out2)
{
    return pnpanel_ed_double_double_u(nombre, Wide{titulo}, valor1, minimo1, maximo1, unidad1, precision1, out1, valor2,
                                      minimo2, maximo2, unidad2, precision2, out2);
}

i_edit_t* pnpanel_ed_double_double_sinconv_u(const char* nombre, const WCHAR* titulo, double* valor1, double minimo1,
                                             double maximo1, const WCHAR* texto_unidades1, double precision1,
                                             EditDouble_t** out1, double* valor2, double minimo2, double maximo2,
                                             const WCHAR* texto_unidades2, double precision2, EditDouble_t** out2)
{
    return crea_fila_doubles(
        i_EDIT_DOUBLE_DOUBLE, nombre, titulo,
        {{valor1, convers_simple(minimo1, maximo1, VK_SIN_UNIDAD, precision1), texto_unidades1, out1},
         {valor2, convers_simple(minimo2, maximo2, VK_SIN_UNIDAD, precision2), texto_unidades2, out2}});
}

i_edit_t* pnpanel_ed_double_double_sinconv(const char* nombre, const char* titulo, double* valor1, double minimo1,
                                           double maximo1, const char* texto_unidades1, double precision1,
                                           EditDouble_t** out1, double* valor2, double minimo2, double maximo2,
                                           const char* texto_unidades2, double precision2, EditDouble_t** out2)
{
    return pnpanel_ed_double_double_sinconv_u(nombre, Wide{titulo}, valor1, minimo1, maximo1, Wide{texto_unidades1},
                                              precision1, out1, valor2, minimo2, maximo2, Wide{texto_unidades2},
                                              precision2, out2);
}

i_edit_t* pnpanel_ed_double_double_double_sinconv_u(const char* nombre, const WCHAR* titulo, double* valor1,
                                                    double minimo1, double maximo1, const WCHAR* texto_unidades1,
                                                    double precision1, EditDouble_t** out1, double* valor2,
                                                    double minimo2, double maximo2, const WCHAR* texto_unidades2,
                                                    double precision2, EditDouble_t** out2, double* valor3,
                                                    double minimo3, double maximo3, const WCHAR* texto_unidades3,
                                                    double precision3, EditDouble_t** out3)
{
    return crea_fila_doubles(
        i_EDIT_DOUBLE_DOUBLE_DOUBLE, nombre, titulo,
        {{valor1, convers_simple(minimo1, maximo1, VK_SIN_UNIDAD, precision1), texto_unidades1, out1},
         {valor2, convers_simple(minimo2, maximo2, VK_SIN_UNIDAD, precision2), texto_unidades2, out2},
         {valor3, convers_simple(minimo3, maximo3, VK_SIN_UNIDAD, precision3), texto_unidades3, out3}});
}

// Dates.

void vk::edit::rellena_fecha(i_edit_t* edit, const char* nombre, const WCHAR* titulo, pnpanel_fecha_t* fecha,
                             qzbool sin_anyo, Componente_t** out)
{
    edit->entidad_ed_fecha.titulo.reset(vk::copy_or_null(titulo));
    edit->entidad_ed_fecha.valor = fecha;
    Componente_t* comp = sin_anyo == CIERTO ? cbfecha_edita_sin_anyo(nombre, fecha) : cbfecha_edita(nombre, fecha);
    edit->entidad_ed_fecha.comp_edit = comp;
    if (out != nullptr)
        *out = comp;
}

i_edit_t* pnpanel_ed_fecha_u(const char* nombre, const WCHAR* titulo, pnpanel_fecha_t* fecha, Componente_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_FECHA);
    rellena_fecha(edit, nombre, titulo, fecha, FALSO, out);
    return edit;
}

i_edit_t* pnpanel_ed_fecha_sin_anyo_u(const char* nombre, const WCHAR* titulo, pnpanel_fecha_t* fecha,
                                      Componente_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_FECHA);
    rellena_fecha(edit, nombre, titulo, fecha, CIERTO, out);
    return edit;
}

namespace {

i_edit_t* crea_timet(const char* nombre, const WCHAR* titulo, int64_t* valor, bool con_hora, Componente_t** out)
{
    i_edit_t* edit = crea_edit(i_EDIT_TIMET);
    edit->entidad_ed_timet.titulo.reset(vk::copy_or_null(titulo));
    edit->entidad_ed_timet.valor = valor;
    Componente_t* comp =
        con_hora ? cbfecha_edita_timet_fecha_y_hora(nombre, valor) : cbfecha_edita_timet_solo_fecha(nombre, valor);
    edit->entidad_ed_timet.comp_edit = comp;
    if (out != nullptr)
        *out = comp;
    return edit;
}

} // namespace

i_edit_t* pnpanel_ed_timet_solo_fecha_u(const char* nombre, const WCHAR* titulo, int64_t* valor, Componente_t** out)
{
    return crea_timet(nombre, titulo, valor, false, out);
}

i_edit_t* pnpanel_ed_timet_fecha_y_hora_u(const char* nombre, const WCHAR* titulo, int64_t* valor, Componente_t** out)
{
    return crea_timet(nombre, titulo, valor, true, out);
}
