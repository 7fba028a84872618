// Unit edits: a double edit shown in the unit of a unit use. The caller's
// variable holds the value in the use's held unit; the user sees and types it
// in the shown unit, which follows the system of units. Variables are written
// only on accept.
#include "host/toolkit/edit_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/qzarstr.h"
#include "platform/qzassert.h"
#include "platform/qzudconf.h"
#include "support/check.h"

#include <vector>

VK_MODULO("qzudconf unit edits")

namespace {

using vk_edit::lee_variable;

/// What a unit edit refuses besides a value out of the use's range.
enum class Comprobacion { no_negativo, mayor_que_cero };

} // namespace

struct Editud2_t : vk_edit::EditReal
{
    Editud2_t(uso_unidad_t* uso_, const char* n, double* dato_caller, const WCHAR* titulo, uint32_t caracteres)
        : EditReal(n, dato_caller, caracteres, titulo), uso(uso_)
    {
        pon_valor(dato != nullptr ? lee_variable(dato) : 0.0);
    }

    /// Shows a held value in the shown unit.
    void pon_valor(double interno)
    {
        muestra_exacto(interno, vk_qstring_libera(qzudcuso_texto_ex(uso, interno, vk_texto_uso::solo_numero, 0),
                                                  vk_modulo, __LINE__));
    }

    /// The shown value of a held one, unrounded.
    double externo_de(double interno) const
    {
        return interno / qzudcuso_valor_externo_a_interno_sin_redondeo(uso, 1.0);
    }

    double interno_de(double externo) const override
    {
        return qzudcuso_valor_externo_a_interno_sin_redondeo(uso, externo);
    }

    /// The held value within the use's range, or nothing when it lies
    /// outside. The limits are shown rounded, so a typed number that shows
    /// as a limit is that limit; the caller's own value must lie within.
    std::optional<double> en_rango(double interno) const
    {
        double minimo = 0, maximo = 0;
        if (qzudcuso_con_rango_valores_ext(uso, &minimo, &maximo) != CIERTO)
            return interno;
        const double redondeo = tecleado() ? 0.5 * qzudcuso_valor_externo_incremento(uso) : 0.0;
        // A limit converted to the other system of units comes back with
        // rounding noise.
        auto holgura = [redondeo](double limite) {
            return std::max(redondeo, 1e-9 * std::max(1.0, std::fabs(limite)));
        };
        const double externo = externo_de(interno);
        if (externo < minimo - holgura(minimo) || externo > maximo + holgura(maximo))
            return std::nullopt;
        const double a_interno = qzudcuso_valor_externo_a_interno_sin_redondeo(uso, 1.0);
        double bajo = minimo * a_interno, alto = maximo * a_interno;
        if (bajo > alto)
            std::swap(bajo, alto);
        return std::clamp(interno, bajo, alto);
    }

    static bool cumple(Comprobacion c, double interno)
    {
        return c == Comprobacion::no_negativo ? !(interno < 0) : interno > 0;
    }

    std::optional<double> valor() const override
    {
        const auto leido_ = leido();
        const auto v = leido_ ? en_rango(*leido_) : std::nullopt;
        if (!v)
            return std::nullopt;
        for (Comprobacion c : comprobaciones)
            if (!cumple(c, *v))
                return std::nullopt;
        return v;
    }

    bool valida(Rechazo& r) override
    {
        const auto v = leido();
        if (!v) {
            r.mensaje = vk_texto_no_numero(titulo_campo);
            return false;
        }
        const auto en = en_rango(*v);
        if (!en) {
            double minimo = 0, maximo = 0;
            qzudcuso_con_rango_valores_ext(uso, &minimo, &maximo);
            const double a_interno = qzudcuso_valor_externo_a_interno_sin_redondeo(uso, 1.0);
            r.mensaje = vk_texto_rango(
                titulo_campo,
                vk_qstring_libera(qzudcuso_texto_con_unidades(uso, minimo * a_interno), vk_modulo, __LINE__),
                vk_qstring_libera(qzudcuso_texto_con_unidades(uso, maximo * a_interno), vk_modulo, __LINE__));
            return false;
        }
        for (Comprobacion c : comprobaciones)
            if (!cumple(c, *en)) {
                r.mensaje = c == Comprobacion::no_negativo ? vk_texto_no_negativo(titulo_campo)
                                                           : vk_texto_mayor_que_cero(titulo_campo);
                return false;
            }
        return true;
    }

    uso_unidad_t* uso;
    std::vector<Comprobacion> comprobaciones;
};

namespace {

Editud2_t* crea(uso_unidad_t* uso, const char* nombre, const WCHAR* titulo, uint32_t reservado, uint16_t num_caracteres,
                double* valor)
{
    REQUIRE_NOT_NULL_OR(uso, nullptr);
    REQUIRE_OR(reservado == 0, nullptr);
    return new Editud2_t(uso, nombre, valor, titulo, num_caracteres);
}

void anade_comprobacion(uso_unidad_t* uso, Editud2_t* edit, Comprobacion c)
{
    REQUIRE_NOT_NULL(edit);
    REQUIRE(uso == edit->uso);
    edit->comprobaciones.push_back(c);
}

} // namespace

Componente_t* qzudcpn_edit_unidades(uso_unidad_t* uso, const char* nombre, const WCHAR* titulo, uint32_t reservado,
                                    uint16_t num_caracteres, double* valor, Editud2_t** edit_ud)
{
    Editud2_t* edit = crea(uso, nombre, titulo, reservado, num_caracteres, valor);
    if (edit_ud != nullptr)
        *edit_ud = edit;
    return edit;
}

Componente_t* qzudcpn_edit_unidades_con_valor_por_defecto(uso_unidad_t* uso, const char* nombre, const WCHAR* titulo,
                                                          uint32_t reservado, uint16_t num_caracteres, double* valor,
                                                          double valor_defecto, double* programa, Editud2_t** edit_ud)
{
    Editud2_t* edit = crea(uso, nombre, titulo, reservado, num_caracteres, valor);
    if (edit_ud != nullptr)
        *edit_ud = edit;
    if (edit == nullptr)
        return nullptr;
    vk_edit::ofrece_defecto<double>(edit, programa, [edit, valor_defecto] { edit->pon_valor(valor_defecto); });
    return edit;
}

void qzudcpn_append_rcp_comprueba_valor_mayor_o_igual_que_cero(uso_unidad_t* uso, Editud2_t* edit)
{
    anade_comprobacion(uso, edit, Comprobacion::no_negativo);
}

void qzudcpn_append_rcp_comprueba_valor_mayor_que_cero(uso_unidad_t* uso, Editud2_t* edit)
{
    anade_comprobacion(uso, edit, Comprobacion::mayor_que_cero);
}

Componente_t* editud2_getComp(Editud2_t* edit)
{
    return edit;
}

Editud2_t* editud2_getEditud2(Componente_t* comp)
{
    return dynamic_cast<Editud2_t*>(comp);
}

double editud2_get_numero(Editud2_t* edit)
{
    if (edit == nullptr)
        return 0;
    return edit->leido().value_or(0.0);
}

void editud2_set_valor(Editud2_t* edit, double interno)
{
    if (edit != nullptr)
        edit->pon_valor(interno);
}

void vk_editud2_avanza(Editud2_t* edit, int sentido)
{
    // From what is shown, so that steps land on the shown decimals.
    const double externo = qzudcuso_valor_externo_redondeado(edit->uso, editud2_get_numero(edit));
    const double paso = qzudcuso_valor_externo_incremento(edit->uso);
    edit->pon_valor(qzudcuso_valor_externo_a_interno_sin_redondeo(edit->uso, externo + sentido * paso));
}
