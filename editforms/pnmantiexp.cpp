// The mantissa and exponent panel.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnmantiexp.h"

#include "platform/fundal.h"
#include "platform/qzarmath.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolkit.h"

#include <cmath>

// Edits a double as a coefficient and a negated exponent, in two edits with "e-" between them.
// separa splits the caller's value into an i_datos_panel_t, whose fields the edits are built on.
// Before the dialog can finish, comprueba_rango joins the numbers in the edits and tests the
// result against the limits; on accept, escribe_valor joins the stored fields into the caller's
// variable.
VK_MODULO("pnmantiexp (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnmantiexp_coeficiente, "pnmantiexp.msg", 1, 86337, {.es = u"Coeficiente", .en = u"Coefficient"})
VK_MESSAGE(msg_pnmantiexp_exponente, "pnmantiexp.msg", 2, 86338, {.es = u"Exponente", .en = u"Exponent"})

struct i_datos_panel_t
{
    // The edits are given the addresses of these two fields, so the structure must not move or go
    // away while the panel exists.
    double mantisa = 0;
    double exponente = 0;
    vk::OwnedWide nombre_campo;
};

} // namespace
VK_TYPE_TAG(i_datos_panel_t);

namespace {

constexpr double mantisa_minima = -1, mantisa_maxima = 1, precision_mantisa = 1e-9;
constexpr double exponente_minimo = -999, exponente_maximo = 999, precision_exponente = 1;
constexpr uint32_t ancho_mantisa = 14, ancho_exponente = 4;
constexpr uint32_t decimales_limites = 10;

/// mantissa x 10^(-exponent); a mantissa of 0 is 0 whatever the exponent.
double valor_de(double mantisa, double exponente)
{
    // A mantissa of 0.5 with exponent 3 gives 0.0005, and with exponent -3 gives 500. The zero
    // case needs its own branch: with exponent -999 the power overflows to infinity, and 0 times
    // infinity is not a number.
    return mantisa == 0 ? 0 : mantisa * std::pow(10.0, -exponente);
}

/// Splits v so that mantissa x 10^(-exponent) gives it back. From 1 up the
/// exponent is 1; below 1 the mantissa lies between 0.1 and 1, with the sign
/// of the value.
void separa(double v, double* mantisa, double* exponente)
{
    // Zero and non-finite values have no usable logarithm, so they pass through as the mantissa
    // with exponent 0.
    if (v == 0 || !std::isfinite(v)) {
        *mantisa = v;
        *exponente = 0;
        return;
    }
    // The logarithm needs a positive number; the sign returns later because the mantissa is
    // computed from v itself.
    const double magnitud = std::fabs(v);
    const double n = CEIL(-std::log10(magnitud));
    if (n < 1) {
        *exponente = 1;
        *mantisa = 10 * v;
        return;
    }
    double e = n;
    // Rounding up can go one place too far. For 0.05 the logarithm gives 1.3, rounded up to 2, and
    // 0.05 x 100 is 5, so the exponent drops to 1 and the mantissa is 0.5. For 0.1 the product is
    // 1, and the exponent stays at 1.
    if (std::fabs(v * std::pow(10.0, e)) > 1)
        e -= 1;
    *exponente = e;
    *mantisa = v * std::pow(10.0, e);
}

qzbool comprueba_rango(i_datos_panel_t* datos, EditDouble_t* mantisa, EditDouble_t* exponente, double minimo,
                       double maximo)
{
    // Reads the edits directly and not the stored fields, so it judges what is on screen now.
    const double v = valor_de(editdoub_getNumero(mantisa), editdoub_getNumero(exponente));
    // Each edit may be within its own limits while the joined value is not: 0.5 with exponent -999
    // overflows to infinity. Both limits are inclusive.
    if (std::isfinite(v) && v >= minimo && v <= maximo)
        return CIERTO;
    const vk::OwnedWide texto_minimo{convers_texto_ex(0, minimo, VK_SIN_UNIDAD, decimales_limites, CIERTO, 0)};
    const vk::OwnedWide texto_maximo{convers_texto_ex(0, maximo, VK_SIN_UNIDAD, decimales_limites, CIERTO, 0)};
    // The field name is optional, so the message falls back to an empty text in its place.
    const WCHAR* campo = widestr_nousar_hay_texto(datos->nombre_campo) == CIERTO ? datos->nombre_campo.get() : u"";
    const vk::OwnedWide mensaje{toolkit_TextoRango_ParaMsgError(campo, texto_minimo.get(), texto_maximo.get())};
    dlgavis_aviso_u(comp_getDialogo(editdoub_getComp(mantisa)), mensaje.get());
    return FALSO;
}

void escribe_valor(Evento_t*, double* valor, i_datos_panel_t* datos)
{
    *valor = valor_de(datos->mantisa, datos->exponente);
}

} // namespace

Panel_t* pnmantiexp_panel_mantisa_y_exponente(double* valor, double minimo, double maximo, const WCHAR* texto_derecha,
                                              const WCHAR* nombre_campo)
{
    REQUIRE_NOT_NULL_OR(valor, nullptr);
    auto* datos = vk::make<i_datos_panel_t>();
    // The fields are filled before the edits are created on them.
    separa(*valor, &datos->mantisa, &datos->exponente);
    // The name is used only when a later check fails, so the panel keeps its own copy and does not
    // depend on the caller's text lasting that long.
    datos->nombre_campo.reset(vk::copy_or_null(nombre_campo));

    EditDouble_t* mantisa =
        editdoub_nousar_crea_u("mantisa", &datos->mantisa, mantisa_minima, mantisa_maxima, precision_mantisa,
                               VK_SIN_UNIDAD, nousar_msglocal_original_u(msg_pnmantiexp_coeficiente), ancho_mantisa);
    EditDouble_t* exponente =
        editdoub_nousar_crea_u("exponente", &datos->exponente, exponente_minimo, exponente_maximo, precision_exponente,
                               VK_SIN_UNIDAD, nousar_msglocal_original_u(msg_pnmantiexp_exponente), ancho_exponente);

    Panel_t* panel = panel_creaConDisposicion("mantisa_y_exponente", dispcaja_creaCajaHorizontal());
    panel_anade(panel, editdoub_getComp(mantisa));
    panel_anade(panel, sttext_creaNegrita_u(u"e-"));
    panel_anade(panel, editdoub_getComp(exponente));
    if (texto_derecha != nullptr)
        panel_anade(panel, sttext_creaSimple_u(texto_derecha));
    panel_alinear(panel, vk_alinea::izquierda);
    panel_alinear(panel, vk_alinea::centro_vertical);

    // One check, hung on the mantissa edit, covers both numbers. The limits are bound by value and
    // stay fixed for the life of the panel.
    vk::can_finish<comprueba_rango>(editdoub_getComp(mantisa), datos, mantisa, exponente, minimo, maximo);
    // The caller's variable is written through this pointer on accept, so it must outlive the
    // panel.
    vk::on_event<escribe_valor>(panel_getComp(panel), vk_evento::aceptado, valor, datos);
    // The handlers above hold bare pointers to the state, so it is tied to the panel they serve.
    vk::tie(panel_getComp(panel), datos);
    return panel;
}
