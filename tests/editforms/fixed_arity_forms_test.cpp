// The forms and multi-rows of a fixed number of rows: every export lays out
// its rows in the order of the call, and each row writes its own variable on
// OK.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QRect>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class FixedArityForms : public vktest::Fixture
{
};

using Filas = std::vector<i_edit_t*>;

// Spreads the vector over the parameters of an export that takes its rows one by one. With the
// indices 0 and 1 it calls f("forma", e[0], e[1]); e must have at least as many rows as there are
// indices.
template <typename F, std::size_t... I>
Panel_t* con_filas(F f, const Filas& e, std::index_sequence<I...>)
{
    return f("forma", e[I]...);
}

// One export behind a common signature, with the number of rows it needs and the direction in
// which they are laid out.
struct Forma
{
    std::size_t filas;
    bool vertical;
    std::function<Panel_t*(const Filas&)> crea;
};

// N is written out in the table and has to match the export, or the call inside the lambda does
// not compile. The export is captured by value, so the Forma can be kept and called later.
template <std::size_t N, typename F>
Forma forma(F f, bool vertical)
{
    return {N, vertical, [f](const Filas& e) { return con_filas(f, e, std::make_index_sequence<N>{}); }};
}

// Like con_filas, for the exports that join rows into one and take no form name.
template <typename F, std::size_t... I>
i_edit_t* multi_de(F f, const Filas& e, std::index_sequence<I...>)
{
    return f(e[I]...);
}

// A multi-row of N rows, alone in a form.
template <std::size_t N, typename F>
Forma multi(F f)
{
    // The joined row has to be placed in a form to be shown. Its rows are expected one below the
    // other, hence the true.
    return {N, true, [f](const Filas& e) { return pnpanel_panel_edit(multi_de(f, e, std::make_index_sequence<N>{})); }};
}

// The names count from 1, so index 0 is "f1"; the building, geometry, typing and failure messages
// all use this function to agree on them.
std::string nombre(std::size_t i)
{
    return "f" + std::to_string(i + 1);
}

// Each form gets as many numeric rows as its export takes, is checked for the order of
// neighbouring rows, and has a different number typed into each row before OK.
TEST_F(FixedArityForms, EveryFormKeepsTheOrderOfItsRowsAndWritesEachOne)
{
    const std::vector<Forma> formas = {
        forma<2>(pnpanel_crea_en_vertical_edits_2, true),
        forma<3>(pnpanel_crea_en_vertical_edits_3, true),
        forma<4>(pnpanel_crea_en_vertical_edits_4, true),
        forma<5>(pnpanel_crea_en_vertical_edits_5, true),
        forma<6>(pnpanel_crea_en_vertical_edits_6, true),
        forma<7>(pnpanel_crea_en_vertical_edits_7, true),
        forma<8>(pnpanel_crea_en_vertical_edits_8, true),
        forma<9>(pnpanel_crea_en_vertical_edits_9, true),
        forma<10>(pnpanel_crea_en_vertical_edits_10, true),
        forma<11>(pnpanel_crea_en_vertical_edits_11, true),
        forma<12>(pnpanel_crea_en_vertical_edits_12, true),
        forma<13>(pnpanel_crea_en_vertical_edits_13, true),
        forma<14>(pnpanel_crea_en_vertical_edits_14, true),
        forma<15>(pnpanel_crea_en_vertical_edits_15, true),
        forma<16>(pnpanel_crea_en_vertical_edits_16, true),
        forma<17>(pnpanel_crea_en_vertical_edits_17, true),
        forma<18>(pnpanel_crea_en_vertical_edits_18, true),
        forma<19>(pnpanel_crea_en_vertical_edits_19, true),
        forma<20>(pnpanel_crea_en_vertical_edits_20, true),
        forma<21>(pnpanel_crea_en_vertical_edits_21, true),
        forma<22>(pnpanel_crea_en_vertical_edits_22, true),
        forma<23>(pnpanel_crea_en_vertical_edits_23, true),
        forma<2>(pnpanel_crea_en_horizontal_edits_2, false),
        forma<3>(pnpanel_crea_en_horizontal_edits_3, false),
        forma<4>(pnpanel_crea_en_horizontal_edits_4, false),
        forma<5>(pnpanel_crea_en_horizontal_edits_5, false),
        forma<6>(pnpanel_crea_en_horizontal_edits_6, false),
        forma<7>(pnpanel_crea_en_horizontal_edits_7, false),
        multi<2>(pnpanel_ed_multiedit_2),
        multi<3>(pnpanel_ed_multiedit_3),
        multi<4>(pnpanel_ed_multiedit_4),
        multi<5>(pnpanel_ed_multiedit_5),
        multi<6>(pnpanel_ed_multiedit_6),
        multi<7>(pnpanel_ed_multiedit_7),
        multi<8>(pnpanel_ed_multiedit_8),
        multi<9>(pnpanel_ed_multiedit_9),
        multi<10>(pnpanel_ed_multiedit_10),
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE((f.vertical ? "vertical " : "horizontal ") + std::to_string(f.filas));
        // Sized at once and not grown row by row: the rows keep pointers to the elements, which a
        // reallocation would leave dangling.
        std::vector<uint32_t> valores(f.filas);
        Filas filas;
        for (std::size_t i = 0; i < f.filas; ++i) {
            // The opening values 0, 1, 2 and so on differ from the typed ones, so a row that was
            // not written shows up.
            valores[i] = static_cast<uint32_t>(i);
            const std::string titulo = "Campo " + std::to_string(i + 1);
            filas.push_back(pnpanel_ed_ulong(nombre(i).c_str(), titulo.c_str(), &valores[i], 0, 1000, nullptr));
        }
        vktest::run_dialog(f.crea(filas), [&](vktest::User& u) {
            // Starts at 1 because each row is compared with the one before it. The comparison is
            // strict, so neighbours may neither overlap nor change places.
            for (std::size_t i = 1; i < f.filas; ++i) {
                const QRect antes = u.geometry(nombre(i - 1)), ahora = u.geometry(nombre(i));
                if (f.vertical) {
                    EXPECT_LT(antes.bottom(), ahora.top()) << nombre(i);
                } else {
                    EXPECT_LT(antes.right(), ahora.left()) << nombre(i);
                }
            }
            // Row i receives 500 + i, at most 522 in the form of 23 rows and within the limit of
            // 1000. As the numbers differ, two rows that wrote each other's variable would be
            // noticed.
            for (std::size_t i = 0; i < f.filas; ++i)
                u.type(nombre(i), std::to_string(500 + i));
            u.press_ok();
        });
        for (std::size_t i = 0; i < f.filas; ++i)
            EXPECT_EQ(valores[i], 500 + i) << nombre(i);
    }
}

} // namespace
