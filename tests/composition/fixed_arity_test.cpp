// The fixed-arity containers: every box, border container and tab container
// of a given number of parts, called through its own export, shows each part
// where its place in the call says, and binds each page to its own title and
// index.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QRect>
#include <QTabWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Builds containers through the export for their exact number of parts and checks the result on
// screen. Tables pair each export with its part count; small templates turn a vector into the
// export's separate arguments, so one loop can run exports of differing signatures. Every case
// then goes through vktest::run_dialog, where widgets are found by name and measured or operated.
// Boxes and border containers are judged by geometry and cancelled, while tab containers are
// filled in and accepted, because their check needs the values written back. The names given at
// creation are the link between both halves, so they must match in builder and check.
class FixedArity : public vktest::Fixture
{
};

using Partes = std::vector<Panel_t*>;
using Creador = std::function<Panel_t*(const Partes&)>;

// Names count from 1 while indices count from 0, so parte(0) is "p1". Creation and lookup both go
// through here, which keeps the two in step.
std::string parte(std::size_t i)
{
    return "p" + std::to_string(i + 1);
}

// Makes n buttons whose name and caption both follow the index: i = 2 gives "p3" with the caption
// "Parte C". The button itself carries the name, so geometry(parte(i)) measures the button and not
// the panel wrapped around it.
Partes botones(std::size_t n)
{
    Partes p;
    for (std::size_t i = 0; i < n; ++i) {
        // The caption letter is computed from 'A', so the 17 parts of the largest box end at 'Q',
        // still within the capitals.
        const std::u16string texto = u"Parte " + std::u16string(1, static_cast<char16_t>(u'A' + i));
        p.push_back(pnpanel_encapsula_comp_alineado(boton_crea_u(parte(i).c_str(), texto.c_str(), nullptr),
                                                    pnpanel_alineacion::arriba_izquierda));
    }
    return p;
}

// Spreads the parts over the export's parameters, in order.
template <typename F, std::size_t... I>
Panel_t* con_partes(F f, const Partes& p, std::index_sequence<I...>)
{
    // For three parts this expands to f("caja", p[0], p[1], p[2], 0). The pack keeps the vector's
    // order, which is what lets the checks read a place in the vector as a place in the call. The
    // literal 0 fills the export's last parameter.
    return f("caja", p[I]..., 0);
}

// One row of the box table. The exports differ in type because they differ in parameter count, so
// crea hides them behind one signature and the loop can treat the rows alike.
struct Caja
{
    // Tells the loop how many buttons to build; it has to equal the N compiled into crea.
    std::size_t partes;
    bool vertical;
    Creador crea;
};

// N is given by hand and F is deduced. N goes both into the row and into the index sequence, so
// the count the loop uses can't drift from the count of arguments. The vector passed later must
// hold at least N panels, since p[I] isn't range checked.
template <std::size_t N, typename F>
Caja caja(F f, bool vertical)
{
    return {N, vertical, [f](const Partes& p) { return con_partes(f, p, std::make_index_sequence<N>{}); }};
}

// Checks the child count first, then walks the neighbours in call order. If each part lies wholly
// after the one before it, the whole sequence is in order, so comparing pairs is enough.
TEST_F(FixedArity, EveryBoxShowsItsPartsInTheOrderOfTheCall)
{
    // The number in the template argument must match the one in the export's name; a wrong pairing
    // doesn't compile unless the signatures happen to accept it. Vertical boxes run from 1 to 17
    // parts, horizontal ones from 1 to 11 and then 13.
    const std::vector<Caja> cajas = {
        caja<1>(pnpanel_crea_en_vertical_1, true),      caja<2>(pnpanel_crea_en_vertical_2, true),
        caja<3>(pnpanel_crea_en_vertical_3, true),      caja<4>(pnpanel_crea_en_vertical_4, true),
        caja<5>(pnpanel_crea_en_vertical_5, true),      caja<6>(pnpanel_crea_en_vertical_6, true),
        caja<7>(pnpanel_crea_en_vertical_7, true),      caja<8>(pnpanel_crea_en_vertical_8, true),
        caja<9>(pnpanel_crea_en_vertical_9, true),      caja<10>(pnpanel_crea_en_vertical_10, true),
        caja<11>(pnpanel_crea_en_vertical_11, true),    caja<12>(pnpanel_crea_en_vertical_12, true),
        caja<13>(pnpanel_crea_en_vertical_13, true),    caja<14>(pnpanel_crea_en_vertical_14, true),
        caja<15>(pnpanel_crea_en_vertical_15, true),    caja<16>(pnpanel_crea_en_vertical_16, true),
        caja<17>(pnpanel_crea_en_vertical_17, true),    caja<1>(pnpanel_crea_en_horizontal_1, false),
        caja<2>(pnpanel_crea_en_horizontal_2, false),   caja<3>(pnpanel_crea_en_horizontal_3, false),
        caja<4>(pnpanel_crea_en_horizontal_4, false),   caja<5>(pnpanel_crea_en_horizontal_5, false),
        caja<6>(pnpanel_crea_en_horizontal_6, false),   caja<7>(pnpanel_crea_en_horizontal_7, false),
        caja<8>(pnpanel_crea_en_horizontal_8, false),   caja<9>(pnpanel_crea_en_horizontal_9, false),
        caja<10>(pnpanel_crea_en_horizontal_10, false), caja<11>(pnpanel_crea_en_horizontal_11, false),
        caja<13>(pnpanel_crea_en_horizontal_13, false),
    };
    for (const Caja& c : cajas) {
        SCOPED_TRACE((c.vertical ? "vertical " : "horizontal ") + std::to_string(c.partes));
        Panel_t* panel = c.crea(botones(c.partes));
        // Catches a lost or extra part, which the geometry below could miss. For a box of one part
        // it is also the sole check, as the neighbour loop starts at 1 and doesn't run.
        EXPECT_EQ(comp_getNumHijos(panel_getComp(panel)), c.partes);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            for (std::size_t i = 1; i < c.partes; ++i) {
                const QRect antes = u.geometry(parte(i - 1)), ahora = u.geometry(parte(i));
                if (c.vertical) {
                    // QRect::bottom() is top + height - 1, so the strict comparison still accepts
                    // parts that touch: a button at top 0 with height 20 has bottom 19, and the
                    // next may start at 20.
                    EXPECT_LT(antes.bottom(), ahora.top()) << parte(i);
                    // The parts must also line up across the box; without this a diagonal
                    // staircase would pass as a column.
                    EXPECT_EQ(antes.left(), ahora.left()) << parte(i);
                } else {
                    EXPECT_LT(antes.right(), ahora.left()) << parte(i);
                    EXPECT_EQ(antes.top(), ahora.top()) << parte(i);
                }
            }
            u.press_cancel();
        });
    }
}

// Where each part of a border container goes: c centre, n north, s south,
// e east, w west. Parts of one area share a strip, in the order given.
struct Bordes
{
    const char* nombre;
    // One letter per part, in call order, and its length is the number of parts: "ncs" means p1
    // north, p2 centre, p3 south.
    std::string lugares;
    Creador crea;
};

// N must equal the length of lugares. The loop builds as many buttons as there are letters, while
// the call reads N of them from the vector.
template <std::size_t N, typename F>
Bordes bordes(const char* nombre, std::string lugares, F f)
{
    return {nombre, std::move(lugares),
            [f](const Partes& p) { return con_partes(f, p, std::make_index_sequence<N>{}); }};
}

TEST_F(FixedArity, EveryBorderContainerPutsEachPartInItsArea)
{
    const std::vector<Bordes> casos = {
        bordes<2>("2_centro_este", "ce", pnpanel_crea_en_bordes_2_centro_este),
        bordes<2>("2_centro_sur", "cs", pnpanel_crea_en_bordes_2_centro_sur),
        bordes<2>("2_norte_centro", "nc", pnpanel_crea_en_bordes_2_norte_centro),
        bordes<2>("2_oeste_centro", "wc", pnpanel_crea_en_bordes_2_oeste_centro),
        bordes<2>("2_oeste_este", "we", pnpanel_crea_en_bordes_2_oeste_este),
        bordes<3>("3_norte_centro_sur", "ncs", pnpanel_crea_en_bordes_3_norte_centro_sur),
        bordes<3>("3_oeste_centro_este", "wce", pnpanel_crea_en_bordes_3_oeste_centro_este),
        bordes<3>("3_centro_este_este", "cee", pnpanel_crea_en_bordes_3_centro_este_este),
        bordes<3>("3_centro_sur_sur", "css", pnpanel_crea_en_bordes_3_centro_sur_sur),
        bordes<3>("3_norte_norte_centro", "nnc", pnpanel_crea_en_bordes_3_norte_norte_centro),
        bordes<3>("3_oeste_oeste_centro", "wwc", pnpanel_crea_en_bordes_3_oeste_oeste_centro),
        bordes<4>("4_centro_este_este_este", "ceee", pnpanel_crea_en_bordes_4_centro_este_este_este),
        bordes<4>("4_norte_norte_norte_centro", "nnnc", pnpanel_crea_en_bordes_4_norte_norte_norte_centro),
    };
    for (const Bordes& b : casos) {
        SCOPED_TRACE(b.nombre);
        const std::size_t n = b.lugares.size();
        Panel_t* panel = b.crea(botones(n));
        // Every case asks for the same 400 by 300 before the dialog runs, so the areas are
        // compared in containers of one requested size.
        panel_estableceDimensiones(panel, 400, 300);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            // All rectangles are collected before any is judged, because the reference may come
            // later in the call: in "nc" the first part is compared with the second.
            std::vector<QRect> r;
            for (std::size_t i = 0; i < n; ++i)
                r.push_back(u.geometry(parte(i)));
            // Against the centre when there is one, else against each other.
            const std::size_t c = b.lugares.find('c');
            for (std::size_t i = 0; i < n; ++i) {
                // With no centre the reference is the mirrored index. For "we" that gives r[1] for
                // the west part and r[0] for the east part. This suits two parts; in a longer row
                // without a centre it could pick a part of the same area, or the part itself.
                const QRect ref = c != std::string::npos ? r[c] : r[n - 1 - i];
                // The centre falls to default, as it is the reference the others are measured
                // against.
                switch (b.lugares[i]) {
                case 'n': EXPECT_LT(r[i].bottom(), ref.top()) << parte(i); break;
                case 's': EXPECT_GT(r[i].top(), ref.bottom()) << parte(i); break;
                case 'e': EXPECT_GT(r[i].left(), ref.right()) << parte(i); break;
                case 'w': EXPECT_LT(r[i].right(), ref.left()) << parte(i); break;
                default: break;
                }
                // Two equal letters in a row mean a shared strip, as in "cee", where p3 must
                // follow p2. Either direction is accepted, since the strip may run across or down.
                if (i > 0 && b.lugares[i] == b.lugares[i - 1]) {
                    EXPECT_TRUE(r[i - 1].right() < r[i].left() || r[i - 1].bottom() < r[i].top())
                        << parte(i) << " follows " << parte(i - 1) << " in its strip";
                }
            }
            u.press_cancel();
        });
    }
}

// One page of a tab container: its title, help, panel and index variable.
struct Pagina
{
    std::u16string titulo;
    std::u16string ayuda;
    Panel_t* panel = nullptr;
    Imagen_t* icono = nullptr;
    // Starts at a value no page can have here (the largest container has indices 0 to 11), so an
    // index that was left unwritten shows up.
    uint32_t indice = 99;
    uint32_t valor = 0;
};

// Panel and edit share one name, which is why the edit is later reached as "e1/e1": first the
// panel, then the edit inside it. The edit is bound to valor and writes there on accept.
Panel_t* pagina_con_edit(const std::string& nombre, uint32_t* valor)
{
    Panel_t* p = panel_creaConDisposicion(nombre.c_str(), dispcaja_creaCajaVertical());
    panel_anade(p, editulon_getComp(nousar_editulon_crea_u(nombre.c_str(), valor, 0, 1000, 1, VK_SIN_UNIDAD, u"n", 4)));
    return p;
}

std::string edit_de(std::size_t i)
{
    return "e" + std::to_string(i + 1);
}

template <typename F, std::size_t... I>
Panel_t* con_paginas(F f, std::vector<Pagina>& p, Tab_t** tab, std::index_sequence<I...>)
{
    // Turns one page into the seven arguments the export takes for it. The cast gives the null its
    // pointer type inside the tuple. The tuple holds bare pointers into the Pagina, hence the
    // parameter by reference: a copy would leave them dangling.
    auto pagina = [](Pagina& x) {
        return std::make_tuple(x.titulo.c_str(), x.ayuda.c_str(), x.icono, x.panel, static_cast<qzbool*>(nullptr),
                               pnpanel_visibilidad::visible_si_marcado, &x.indice);
    };
    // Joins the name, the pages and the two closing arguments into one flat list and calls f with
    // it. Two pages make 1 + 7 * 2 + 2 = 17 arguments.
    return std::apply(f, std::tuple_cat(std::make_tuple("tabs"), pagina(p[I])...,
                                        std::make_tuple(pnpanel_fondo_solapas::sin_fondo, tab)));
}

struct Solapas
{
    std::size_t paginas;
    std::function<Panel_t*(std::vector<Pagina>&, Tab_t**)> crea;
};

template <std::size_t N, typename F>
Solapas solapas(F f)
{
    return {N,
            [f](std::vector<Pagina>& p, Tab_t** tab) { return con_paginas(f, p, tab, std::make_index_sequence<N>{}); }};
}

// Checks the binding in three stages: the indices right after creation, the title, help, icon and
// content of each page in the open dialog, and the edited values after OK.
TEST_F(FixedArity, EveryTabContainerBindsEachPageToItsOwnTitleAndIndex)
{
    const std::vector<Solapas> casos = {
        solapas<2>(pnpanel_crea_en_solapas_2),   solapas<3>(pnpanel_crea_en_solapas_3),
        solapas<4>(pnpanel_crea_en_solapas_4),   solapas<5>(pnpanel_crea_en_solapas_5),
        solapas<6>(pnpanel_crea_en_solapas_6),   solapas<7>(pnpanel_crea_en_solapas_7),
        solapas<8>(pnpanel_crea_en_solapas_8),   solapas<9>(pnpanel_crea_en_solapas_9),
        solapas<10>(pnpanel_crea_en_solapas_10), solapas<12>(pnpanel_crea_en_solapas_12),
    };
    for (const Solapas& s : casos) {
        SCOPED_TRACE(std::to_string(s.paginas) + " pages");
        // Sized once and not resized afterwards, because the edits and the container keep
        // addresses into its elements.
        std::vector<Pagina> paginas(s.paginas);
        for (std::size_t i = 0; i < s.paginas; ++i) {
            const std::u16string n(1, static_cast<char16_t>(u'A' + i));
            paginas[i].titulo = u"Hoja " + n;
            paginas[i].ayuda = u"Ayuda " + n;
            // Starts as the index and later becomes 100 + i, so a value that wasn't written back
            // can't be mistaken for a typed one.
            paginas[i].valor = static_cast<uint32_t>(i);
            paginas[i].panel = pagina_con_edit(edit_de(i), &paginas[i].valor);
            // The smallest container has two pages, so every case has both a page with an icon and
            // one without.
            if (i == 1)
                paginas[i].icono = imagen_creaPredefinida(0, 16, 16);
        }
        Tab_t* tab = nullptr;
        Panel_t* panel = s.crea(paginas, &tab);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab_numCarpetas(tab), s.paginas);
        // The indices are read before the dialog runs: creating the container has to assign them
        // by itself.
        for (std::size_t i = 0; i < s.paginas; ++i)
            EXPECT_EQ(paginas[i].indice, i) << edit_de(i);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            auto* w = qobject_cast<QTabWidget*>(u.widget("tabs"));
            ASSERT_NE(w, nullptr);
            for (std::size_t i = 0; i < s.paginas; ++i) {
                const std::string letra(1, static_cast<char>('A' + i));
                // The tab's text carries a space on either side of the title, so "Hoja A" is
                // expected as " Hoja A ". The tooltip is taken as given.
                EXPECT_EQ(w->tabText(static_cast<int>(i)).toStdString(), " Hoja " + letra + " ");
                EXPECT_EQ(w->tabToolTip(static_cast<int>(i)).toStdString(), "Ayuda " + letra);
                EXPECT_EQ(w->tabIcon(static_cast<int>(i)).isNull(), i != 1) << "only the second page has an icon";
                // A page has to be current for its edit to show, so the page is selected before
                // the edit is looked at and typed into.
                w->setCurrentIndex(static_cast<int>(i));
                EXPECT_TRUE(u.visible(edit_de(i) + "/" + edit_de(i))) << "page " << i << " shows its own panel";
                u.type(edit_de(i) + "/" + edit_de(i), std::to_string(100 + i));
            }
            // OK rather than Cancel, because the loop after the dialog depends on the edits
            // writing their variables.
            u.press_ok();
        });
        // Each page was given a different number (the third gets 102), so two pages bound to each
        // other's variable would be noticed.
        for (std::size_t i = 0; i < s.paginas; ++i)
            EXPECT_EQ(paginas[i].valor, 100 + i) << edit_de(i);
    }
}

} // namespace
