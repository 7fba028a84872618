// Doubles shown by a unit use: the unit edit of the units library shows the
// value in the use's unit (which follows the system of units) and writes it
// back in the held unit. Also the doubles whose unit use is optional, and the
// access to the edit they make.
#include "editforms/edit_interno.h"
#include "support/check.h"
#include "support/memory.h"

#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit/edit.h"

#include <initializer_list>

VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

VK_TYPE_TAG(pnpanel_edit_double_t);

Convers vk::edit::convers_udc(uso_unidad_t* uso, uint32_t comprobacion_valor)
{
    Convers c = convers_simple(0, 0, VK_SIN_UNIDAD, 0);
    c.uso_unidad = uso;
    c.comprobacion_valor = comprobacion_valor;
    return c;
}

void vk::edit::pnpanel_crea_edit_uso_unidad_edit(EntidadEdDouble& e, const char* nombre, const WCHAR* titulo,
                                                 double* valor, const Convers& convers, qzbool con_textos_unidades,
                                                 Editud2_t** out, const DefectoDouble* defecto)
{
    REQUIRE_NOT_NULL(convers.uso_unidad);
    REQUIRE(convers.func_crea_udusada == nullptr);
    e.titulo.reset(vk::copy_or_null(titulo));
    e.valor = valor;
    e.convers = convers;
    e.con_textos_unidades = con_textos_unidades;
    uso_unidad_t* uso = convers.uso_unidad;
    const WCHAR* campo = texto_o_vacio(titulo);
    constexpr uint16_t ancho = i_edit_defecto::num_caracteres_numero;
    Editud2_t* edit_ud = nullptr;
    e.comp_edit = defecto != nullptr
                      ? qzudcpn_edit_unidades_con_valor_por_defecto(uso, nombre, campo, 0, ancho, valor, defecto->valor,
                                                                    defecto->programa, &edit_ud)
                      : qzudcpn_edit_unidades(uso, nombre, campo, 0, ancho, valor, &edit_ud);
    switch (convers.comprobacion_valor) {
    case i_comprobacion_valor::ninguna: break;
    case i_comprobacion_valor::no_negativo:
        qzudcpn_append_rcp_comprueba_valor_mayor_o_igual_que_cero(uso, edit_ud);
        break;
    case i_comprobacion_valor::mayor_que_cero: qzudcpn_append_rcp_comprueba_valor_mayor_que_cero(uso, edit_ud); break;
    default: REPORT_UNHANDLED();
    }
    if (out != nullptr)
        *out = edit_ud;
}

namespace {

struct OpcionesUdc
{
    const char* nombre = nullptr;
    const WCHAR* titulo = nullptr;
    double* valor = nullptr;
    uso_unidad_t* uso = nullptr;
    uint32_t comprobacion_valor = i_comprobacion_valor::ninguna;
    qzbool con_textos_unidades = CIERTO;
    const DefectoDouble* defecto = nullptr;
};

i_edit_t* crea_double_udc(const OpcionesUdc& o, Editud2_t** out)
{
    REQUIRE_NOT_NULL_OR(o.uso, nullptr);
    i_edit_t* edit = crea_edit(i_EDIT_DOUBLE);
    pnpanel_crea_edit_uso_unidad_edit(edit->entidad_ed_double[0], o.nombre, o.titulo, o.valor,
                                      convers_udc(o.uso, o.comprobacion_valor), o.con_textos_unidades, out, o.defecto);
    return edit;
}

} // namespace

i_edit_t* pnpanel_nousar_ed_double_udc_u(const char* nombre, const WCHAR* titulo, double* valor, uso_unidad_t* uso,
                                         uint32_t comprobacion_valor, qzbool con_textos_unidades, Editud2_t** out)
{
    return crea_double_udc({.nombre = nombre,
                            .titulo = titulo,
                            .valor = valor,
                            .uso = uso,
                            .comprobacion_valor = comprobacion_valor,
                            .con_textos_unidades = con_textos_unidades},
                           out);
}

i_edit_t* pnpanel_nousar_ed_double_udc_con_valor_defecto_u(const char* nombre, const WCHAR* titulo, double* valor,
                                                           double valor_defecto, double* estado_defecto,
                                                           uso_unidad_t* uso, uint32_t comprobacion_valor,
                                                           qzbool con_textos_unidades, Editud2_t** out)
{
    const DefectoDouble defecto{valor_defecto, estado_defecto};
    return crea_double_udc({.nombre = nombre,
                            .titulo = titulo,
                            .valor = valor,
                            .uso = uso,
                            .comprobacion_valor = comprobacion_valor,
                            .con_textos_unidades = con_textos_unidades,
                            .defecto = &defecto},
                           out);
}

// The optional unit use. The record handed out dies with the edit.

namespace {

struct OpcionesUdcopc
{
    const char* nombre = nullptr;
    const WCHAR* titulo = nullptr;
    double* valor = nullptr;
    uso_unidad_t* uso = nullptr;
    uint32_t comprobacion_valor = i_comprobacion_valor::ninguna;
    double minimo = 0;
    double maximo = 0;
    uint32_t unidad = VK_SIN_UNIDAD;
    /// Without a unit use: a double without conversion with this units
    /// text, instead of a plain one in `unidad`.
    bool sinconv = false;
    const WCHAR* texto_unidades = nullptr;
    double precision = 0;
    /// With a unit use: whether the row shows its unit.
    qzbool con_textos_unidades = CIERTO;
};

i_edit_t* crea_double_udcopc(const OpcionesUdcopc& o, pnpanel_edit_double_t** out)
{
    EditDouble_t* edit_double = nullptr;
    Editud2_t* edit_ud = nullptr;
    i_edit_t* edit =
        o.uso != nullptr ? pnpanel_nousar_ed_double_udc_u(o.nombre, o.titulo, o.valor, o.uso, o.comprobacion_valor,
                                                          o.con_textos_unidades, &edit_ud)
        : !o.sinconv
            ? pnpanel_ed_double_u(o.nombre, o.titulo, o.valor, o.minimo, o.maximo, o.unidad, o.precision, &edit_double)
            : pnpanel_ed_double_sinconv_u(o.nombre, o.titulo, o.valor, o.minimo, o.maximo, o.texto_unidades,
                                          o.precision, &edit_double);
    if (edit != nullptr && out != nullptr) {
        auto* registro = vk::make<pnpanel_edit_double_t>();
        registro->edit_double = edit_double;
        registro->edit_ud = edit_ud;
        vk::tie(edit->entidad_ed_double[0].comp_edit, registro);
        *out = registro;
    }
    return edit;
}

} // namespace

i_edit_t* pnpanel_ed_double_udcopc_u(const char* nombre, const WCHAR* titulo, double* valor, uso_unidad_t* uso,
                                     uint32_t comprobacion_valor, double minimo, double maximo, uint32_t unidad,
                                     double precision, pnpanel_edit_double_t** out)
{
    return crea_double_udcopc({.nombre = nombre,
                               .titulo = titulo,
                               .valor = valor,
                               .uso = uso,
                               .comprobacion_valor = comprobacion_valor,
                               .minimo = minimo,
                               .maximo = maximo,
                               .unidad = unidad,
                               .precision = precision},
                              out);
}

i_edit_t* pnpanel_ed_double_udcopc_sinconv_u(const char* nombre, const WCHAR* titulo, double* valor, uso_unidad_t* uso,
                                             uint32_t comprobacion_valor, double minimo, double maximo,
                                             const WCHAR* texto_unidades, double precision, pnpanel_edit_double_t** out)
{
    return crea_double_udcopc({.nombre = nombre,
                               .titulo = titulo,
                               .valor = valor,
                               .uso = uso,
                               .comprobacion_valor = comprobacion_valor,
                               .minimo = minimo,
                               .maximo = maximo,
                               .sinconv = true,
                               .texto_unidades = texto_unidades,
                               .precision = precision},
                              out);
}

i_edit_t* pnpanel_ed_double_udcopc_sinconv_sin_textos_uds_u(const char* nombre, const WCHAR* titulo, double* valor,
                                                            uso_unidad_t* uso, uint32_t comprobacion_valor,
                                                            double minimo, double maximo, double precision,
                                                            pnpanel_edit_double_t** out)
{
    return crea_double_udcopc({.nombre = nombre,
                               .titulo = titulo,
                               .valor = valor,
                               .uso = uso,
                               .comprobacion_valor = comprobacion_valor,
                               .minimo = minimo,
                               .maximo = maximo,
                               .sinconv = true,
                               .precision = precision,
                               .con_textos_unidades = FALSO},
                              out);
}

Componente_t* pnpanel_get_comp_edit_double(pnpanel_edit_double_t* edit)
{
    REQUIRE_NOT_NULL_OR(edit, nullptr);
    return edit->edit_double != nullptr ? editdoub_getComp(edit->edit_double) : editud2_getComp(edit->edit_ud);
}

double pnpanel_get_valor_edit_double(pnpanel_edit_double_t* edit)
{
    REQUIRE_NOT_NULL_OR(edit, 0.0);
    return edit->edit_double != nullptr ? editdoub_getNumeroActualEdicion(edit->edit_double)
                                        : editud2_get_numero(edit->edit_ud);
}

void pnpanel_set_valor_edit_double(pnpanel_edit_double_t* edit, double valor)
{
    REQUIRE_NOT_NULL(edit);
    if (edit->edit_double != nullptr)
        editdoub_setNumero(edit->edit_double, valor);
    else
        editud2_set_valor(edit->edit_ud, valor);
}

// Pairs and triples by unit use: the first double carries the row title,
// every edit takes it as its field title.

namespace {

struct DoubleUdc
{
    double* valor;
    uso_unidad_t* uso;
    uint32_t comprobacion_valor;
    qzbool con_textos_unidades;
    Editud2_t** out;
};

i_edit_t* crea_fila_doubles_udc(uint32_t tipo, const char* nombre, const WCHAR* titulo,
                                std::initializer_list<DoubleUdc> doubles)
{
    for (const DoubleUdc& d : doubles)
        REQUIRE_NOT_NULL_OR(d.uso, nullptr);
    i_edit_t* edit = crea_edit(tipo);
    uint32_t k = 0;
    for (const DoubleUdc& d : doubles) {
        EntidadEdDouble& e = edit->entidad_ed_double[k];
        pnpanel_crea_edit_uso_unidad_edit(e, nombre, titulo, d.valor, convers_udc(d.uso, d.comprobacion_valor),
                                          d.con_textos_unidades, d.out);
        if (k > 0)
            e.titulo = vk::OwnedWide{};
        ++k;
    }
    return edit;
}

} // namespace

i_edit_t* pnpanel_ed_double_double_double_udc_u(const char* nombre, const WCHAR* titulo, uso_unidad_t* uso,
                                                uint32_t comprobacion_valor, double* valor1, Editud2_t** out1,
                                                double* valor2, Editud2_t** out2, double* valor3, Editud2_t** out3)
{
    return crea_fila_doubles_udc(i_EDIT_DOUBLE_DOUBLE_DOUBLE, nombre, titulo,
                                 {{valor1, uso, comprobacion_valor, CIERTO, out1},
                                  {valor2, uso, comprobacion_valor, CIERTO, out2},
                                  {valor3, uso, comprobacion_valor, CIERTO, out3}});
}

i_edit_t* pnpanel_nousar_ed_double_double_udc_u(const char* nombre, const WCHAR* titulo, double* valor1,
                                                uso_unidad_t* uso1, uint32_t comprobacion_valor1,
                                                qzbool con_textos_unidades1, Editud2_t** out1, double* valor2,
                                                uso_unidad_t* uso2, uint32_t comprobacion_valor2,
                                                qzbool con_textos_unidades2, Editud2_t** out2)
{
    return crea_fila_doubles_udc(i_EDIT_DOUBLE_DOUBLE, nombre, titulo,
                                 {{valor1, uso1, comprobacion_valor1, con_textos_unidades1, out1},
                                  {valor2, uso2, comprobacion_valor2, con_textos_unidades2, out2}});
}
