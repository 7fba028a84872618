// The services panel over a stand-in service manager: no real service is
// ever asked or touched.
#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"

#include "vormika/gestservic.h"

#include "platform/fundalw.h"
#include "platform/velkit.h"

#include <QPushButton>

#include <map>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

/// The stand-in: a few services, and what it was asked.
struct Gestor
{
    // What the panel can show of a service; its name is the key of the map.
    struct Servicio
    {
        std::string descripcion, ruta, activo;
    };
    // The map hands the services out by name: apache, cups, ssh. By path the order is the reverse,
    // so a panel that did not sort would be noticed.
    std::map<std::string, Servicio> servicios;
    std::vector<std::string> ordenes; // "stop x.service", ...
    // The exit code given to orders. Zero carries them out and anything else refuses them; the two
    // listing commands ignore it and always succeed.
    int32_t respuesta = 0;
    // Counts the "list-units" calls alone, which tells how often the panel has read the services
    // again.
    int listados = 0;
};
Gestor* gestor = nullptr;

// Takes the place of the command that talks to the service manager. The verb is the second
// argument and the service the last one; at() throws if the verb is missing.
int32_t cliente(const Args& a, std::string& salida, std::string&)
{
    if (a.at(1) == "list-units") {
        ++gestor->listados;
        // One line for each service, with its fields separated by spaces and the description last,
        // as it may contain spaces itself.
        for (const auto& [nombre, s] : gestor->servicios)
            salida += nombre + " loaded " + s.activo + " x " + s.descripcion + "\n";
        return 0;
    }
    if (a.at(1) == "show") {
        // Describes all the services, whichever were asked for. A blank line closes each record.
        for (const auto& [nombre, s] : gestor->servicios)
            salida += "Id=" + nombre + "\nDescription=" + s.descripcion + "\nFragmentPath=" + s.ruta +
                      "\nActiveState=" + s.activo + "\nSubState=x\n\n";
        return 0;
    }
    // Logged before looking at the answer, so refused orders are in the list too.
    gestor->ordenes.push_back(a.at(1) + " " + a.back());
    // Only stop and start change the state. "disable" is accepted without removing the service, so
    // a later listing would still include it. An unknown name makes at() throw instead of adding
    // an entry.
    if (gestor->respuesta == 0 && a.at(1) == "stop")
        gestor->servicios.at(a.back()).activo = "inactive";
    if (gestor->respuesta == 0 && a.at(1) == "start")
        gestor->servicios.at(a.back()).activo = "active";
    return gestor->respuesta;
}

class ServicesPanel : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        g.servicios = {{"cups.service", {"Printing", "/lib/cups.service", "active"}},
                       {"apache.service", {"Web server", "/usr/apache.service", "inactive"}},
                       {"ssh.service", {"Secure shell", "/etc/ssh.service", "active"}}};
        // The pointer is set before the executor is installed, since the executor uses it without
        // checking it.
        gestor = &g;
        qzservic_prueba_set_ejecutor(&cliente);
    }
    void TearDown() override
    {
        // The reverse order of SetUp: first nobody can call the executor, and then its pointer is
        // cleared.
        qzservic_prueba_set_ejecutor(nullptr);
        gestor = nullptr;
        Fixture::TearDown();
    }
    // Joins the visible texts of one column from top to bottom. A single comparison then checks
    // the values, their order and the number of rows; an empty list gives an empty string.
    static std::string columna(vktest::User& u, int c)
    {
        Lista_t* l = lista_getLista(u.find("serv"));
        std::string s;
        for (uint32_t f = 0; f < lista_getNumFilas(l); ++f)
            s += (f > 0 ? "," : "") + vktest::cell_text(u, "serv", static_cast<int>(f), c);
        return s;
    }
    // Held by value in the fixture, which GoogleTest creates anew for each test, so orders and
    // counters start from nothing.
    Gestor g;
};

/// The names of the toolbar's children, separators included; the toolbar
/// is the innermost component named "BotonesLista".
std::string botones_de(Componente_t* c)
{
    // Children are searched before the component's own name is looked at, which is what makes the
    // innermost match win. An empty result means not found in that branch.
    for (uint32_t i = 0; i < comp_getNumHijos(c); ++i)
        if (std::string s = botones_de(comp_getHijo(c, i)); !s.empty())
            return s;
    std::string s;
    if (std::string(comp_getNombre(c)) == "BotonesLista")
        for (uint32_t i = 0; i < comp_getNumHijos(c); ++i)
            s += std::string(i > 0 ? "," : "") + comp_getNombre(comp_getHijo(c, i));
    return s;
}

TEST_F(ServicesPanel, ShowsTheServicesSortedByPathWithTheirStates)
{
    // Created outside run_dialog so that its toolbar can be inspected before the dialog takes the
    // panel.
    Panel_t* panel = gestservic_panel_servicios();
    // Nothing of the list's own: no cell copy, and one separator.
    EXPECT_EQ(botones_de(panel_getComp(panel)), "borrar,separador,stop,start,refresh");
    vktest::run_dialog(panel, [&](vktest::User& u) {
        // Sorted by path, /etc, /lib, /usr, which is neither the order of the map nor that of the
        // names.
        EXPECT_EQ(columna(u, 2), "/etc/ssh.service,/lib/cups.service,/usr/apache.service");
        EXPECT_EQ(columna(u, 0), "ssh.service,cups.service,apache.service");
        EXPECT_EQ(columna(u, 3), "Running,Running,Stopped");
        EXPECT_EQ(u.text("borrar"), "Delete");
        u.press_ok();
    });
}

TEST_F(ServicesPanel, WithoutASelectedRowNothingIsAsked)
{
    vktest::run_dialog(gestservic_panel_servicios(), [&](vktest::User& u) {
        u.click("stop");
        u.click("start");
        u.click("borrar");
        u.press_ok();
    });
    // The three buttons were pressed with no row selected: no order was sent, and the single
    // listing is the one made on opening.
    EXPECT_TRUE(g.ordenes.empty());
    EXPECT_EQ(g.listados, 1);
}

// The listings tell the story: 1 on opening, 2 after the accepted stop, still 2 after the two
// refusals, 3 after the accepted start and 4 after the refresh button.
TEST_F(ServicesPanel, StopAndStartRefreshOnlyWhenTheManagerDidIt)
{
    vktest::run_dialog(gestservic_panel_servicios(), [&](vktest::User& u) {
        vktest::click_cell(u, "serv", 0, 0);
        u.click("stop");
        EXPECT_EQ(columna(u, 3), "Stopped,Running,Stopped");
        EXPECT_EQ(g.listados, 2);
        // A refusal leaves the rows as they were; the manager's words are
        // shown for a start.
        g.respuesta = 5;
        vktest::click_cell(u, "serv", 1, 0);
        // No message is queued for this refused stop; only the refused start below announces
        // itself.
        u.click("stop");
        u.expect_message("The service did not start.");
        u.click("start");
        EXPECT_EQ(g.listados, 2);
        g.respuesta = 0;
        vktest::click_cell(u, "serv", 2, 0);
        u.click("start");
        EXPECT_EQ(columna(u, 3), "Stopped,Running,Running");
        u.click("refresh");
        EXPECT_EQ(g.listados, 4);
        u.press_ok();
    });
    // The two refused orders for cups are there as well, between the accepted ones.
    EXPECT_EQ(g.ordenes, (std::vector<std::string>{"stop ssh.service", "stop cups.service", "start cups.service",
                                                   "start apache.service"}));
}

TEST_F(ServicesPanel, DeleteAsksWithNoAsTheDefaultAndKeepsTheRowUnlessDone)
{
    vktest::run_dialog(gestservic_panel_servicios(), [&](vktest::User& u) {
        vktest::click_cell(u, "serv", 1, 0);
        // The default button is checked because Return presses it: a hasty Return must not delete
        // the service.
        u.expect_dialog([](vktest::User& d) {
            EXPECT_NE(d.message_text().find("¿Seguro que quieres eliminar el servicio 'cups.service' (Printing)?"),
                      std::string::npos);
            QPushButton* no = vk_host_boton_cancelar(d.dialog());
            ASSERT_NE(no, nullptr);
            EXPECT_TRUE(no->isDefault());
            d.press_cancel();
        });
        u.click("borrar");
        // Declining the question must stop before the manager is asked for anything.
        EXPECT_TRUE(g.ordenes.empty());
        // From here the question is answered with yes. The manager first refuses, and the row must
        // stay; then it accepts, and the row goes.
        g.respuesta = 1;
        u.expect_message("cups.service", true);
        u.click("borrar");
        EXPECT_EQ(columna(u, 0), "ssh.service,cups.service,apache.service");
        g.respuesta = 0;
        u.expect_message("cups.service", true);
        u.click("borrar");
        // Gone from the list, which is not asked again.
        EXPECT_EQ(columna(u, 0), "ssh.service,apache.service");
        EXPECT_EQ(g.listados, 1);
        u.press_ok();
    });
    EXPECT_EQ(g.ordenes, (std::vector<std::string>{"disable cups.service", "disable cups.service"}));
}

// The panel opens sorted by path, and the user then sorts by name. A refresh rebuilds the rows and
// must apply the chosen order, not the initial one.
TEST_F(ServicesPanel, ARefreshKeepsTheSortTheUserChose)
{
    vktest::run_dialog(gestservic_panel_servicios(), [&](vktest::User& u) {
        vktest::click_title(u, "serv", 0);
        EXPECT_EQ(columna(u, 0), "apache.service,cups.service,ssh.service");
        // Its path sorts before all the others but its name comes second, so the two orders give
        // different results.
        g.servicios["beta.service"] = {"Beta", "/a/beta.service", "active"};
        u.click("refresh");
        EXPECT_EQ(columna(u, 0), "apache.service,beta.service,cups.service,ssh.service");
        u.press_ok();
    });
}

TEST_F(ServicesPanel, AMachineWithoutServicesShowsAnEmptyList)
{
    // Emptied before the panel is created, so both the first listing and the refresh have to deal
    // with an answer without services.
    g.servicios.clear();
    vktest::run_dialog(gestservic_panel_servicios(), [&](vktest::User& u) {
        EXPECT_EQ(lista_getNumFilas(lista_getLista(u.find("serv"))), 0u);
        u.click("refresh");
        u.press_ok();
    });
}

} // namespace
