// Choice of one datum by its reference, as an option group bound to the
// index of the chosen reference.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnseleccion.h"
#include "vormika/radiogru.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

#include <string>
#include <unordered_set>
#include <vector>

// Builds a panel that offers one option per reference text and writes the chosen text back through
// the caller's pointer on acceptance. Texts and chosen index live in one heap record: the builder
// fills it, the option group is bound to its index, and the acceptance handler reads both. The
// record must therefore live as long as the panel, which is why it is handed to the panel's
// component for destruction. With a list filter, texts outside the list are left out before
// positions are given.
VK_MODULO("pnseleccion (VORMIKA.DLL)")

namespace {

constexpr const char* tipo_registro = "struct i_datos_panel_t *";
constexpr const char* nombre_dato = "ULONG";
constexpr size_t max_caracteres_opcion = 60;
constexpr uint32_t max_opciones_en_vertical = 10;

// The panel's record, under the tag other modules give their own records
// too; only this module reads it back.
struct DatosSeleccionReferencia
{
    std::vector<std::u16string> referencias;
    // Position in referencias, not in the data array or the filter list; the option group is bound
    // to this field's address.
    uint32_t indice = 0;
};

void destruye_registro(void** dato)
{
    vk::destroy(reinterpret_cast<DatosSeleccionReferencia**>(dato));
}

void receptor_aceptado(Evento_t*, DatosSeleccionReferencia* registro, WCHAR** referencia)
{
    // No option offered or none chosen: the caller's text stays.
    if (registro->indice >= registro->referencias.size())
        return;
    *referencia = vk::copy_or_null(registro->referencias[registro->indice].c_str());
}

// First position whose text equals inicial, so duplicates resolve to the earliest. A null or
// unmatched text gives 0, the first option; with no options at all, that 0 still fails the range
// test in receptor_aceptado.
uint32_t indice_de(const std::vector<std::u16string>& referencias, const WCHAR* inicial)
{
    if (inicial == nullptr)
        return 0;
    const std::u16string buscada(inicial);
    for (size_t i = 0; i < referencias.size(); ++i)
        if (referencias[i] == buscada)
            return static_cast<uint32_t>(i);
    return 0;
}

} // namespace

Panel_t* pnseleccion_nousar_panel_seleccion_dato_segun_referencias(
    ArrPuntero datos, qzbool solo_lista, uint32_t indice_en_lista, ArrCADENA_u lista,
    pnseleccion_func_referencia_dato_t func_referencia_dato, WCHAR** referencia_dato_seleccionado)
{
    REQUIRE_NOT_NULL_OR(func_referencia_dato, nullptr);
    REQUIRE_NOT_NULL_OR(datos, nullptr);
    const uint32_t num_datos = arr_NumElemsPuntero(datos);
    REQUIRE_OR(num_datos > 0, nullptr);
    REQUIRE_NOT_NULL_OR(referencia_dato_seleccionado, nullptr);
    const bool filtra = solo_lista != FALSO;
    if (filtra)
        REQUIRE_NOT_NULL_OR(lista, nullptr);

    // Membership in the list is asked once per record: a set keeps it linear.
    std::unordered_set<std::u16string> en_lista;
    if (filtra)
        for (uint32_t i = 0; i < arr_NumElemsCADENA_u(lista); ++i)
            en_lista.insert(arr_GetCADENA_u(lista, i));

    // Made only after the argument checks, so their early returns have nothing to free.
    auto* registro = vk::make<DatosSeleccionReferencia>();
    for (uint32_t i = 0; i < num_datos; ++i) {
        const vk::OwnedWide referencia{func_referencia_dato(arr_GetPunteroConTipo(datos, i))};
        // A std::u16string cannot be built from a null pointer, hence the literal in its place.
        const std::u16string texto = referencia.get() != nullptr ? referencia.get() : u"";
        if (filtra && en_lista.count(texto) == 0)
            continue;
        registro->referencias.push_back(texto);
    }

    // The list index cannot be used directly, because options follow the order of the data. With
    // list {A, C, D}, index 2 and data D, B, A, the options are {D, A}: the index gives text D,
    // and indice_de turns it into position 0.
    const WCHAR* inicial = nullptr;
    if (solo_lista == CIERTO) {
        if (indice_en_lista != VK_NINGUNO && indice_en_lista < arr_NumElemsCADENA_u(lista))
            inicial = arr_GetCADENA_u(lista, indice_en_lista);
    } else if (*referencia_dato_seleccionado != nullptr && (*referencia_dato_seleccionado)[0] != u'\0') {
        inicial = *referencia_dato_seleccionado;
    }
    registro->indice = indice_de(registro->referencias, inicial);

    radiogru_t* grupo =
        radiogru_nousar_crea_ulong("referencias_datos", &registro->indice, nullptr, nullptr, nombre_dato);
    for (size_t i = 0; i < registro->referencias.size(); ++i) {
        // The option's value is its position in referencias, which is what receptor_aceptado
        // indexes with.
        const auto valor = static_cast<uint32_t>(i);
        const std::string nombre = "ref_" + std::to_string(valor);
        const WCHAR* referencia = registro->referencias[i].c_str();
        const vk::OwnedWide abreviada{widestr_nousar_abrevia_cadena_con_puntos(referencia, max_caracteres_opcion, 0)};
        radiogru_nousar_anade_u(grupo, nombre.c_str(), nullptr, abreviada, referencia, nullptr, nullptr, VK_NINGUNO,
                                VK_NINGUNO, valor, nullptr, nullptr, nullptr, nullptr, nombre_dato);
    }
    // Ten options still go in a vertical panel; the eleventh switches to the popup.
    Panel_t* panel = registro->referencias.size() <= max_opciones_en_vertical
                         ? radiogru_panel_vertical_con_panel_capas_abajo_sin_linea_separacion(grupo)
                         : radiogru_panel_popup(grupo);
    panel_alinear(panel, vk_alinea::arriba);
    panel_alinear(panel, vk_alinea::expandido_horizontal);

    Componente_t* comp = panel_getComp(panel);
    vk::on_event<receptor_aceptado>(comp, vk_evento::aceptado, registro, referencia_dato_seleccionado);
    // From here the record goes with the component, so nothing else may free it.
    comp_destruyeDato(comp, tipo_registro, registro, destruye_registro);
    return panel;
}
