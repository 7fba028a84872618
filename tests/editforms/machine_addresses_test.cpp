// The drop-down of the machine's own addresses. The addresses are set by the
// test: the machine's real ones never count.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnlcomip.h"

#include "platform/qzarsock.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <string>
#include <vector>

using vktest::User;

namespace {

class MachineAddresses : public vktest::Fixture
{
protected:
    void TearDown() override
    {
        qzsocwin_prueba_olvida_ips();
        qzarstr_destruye(&ip_);
        vktest::Fixture::TearDown();
    }
    void maquina(const std::vector<const char*>& ips)
    {
        qzsocwin_prueba_define_ips(ips.data(), static_cast<uint32_t>(ips.size()));
    }
    Panel_t* caja(const char* inicial)
    {
        ip_ = cad_copia_cadena(inicial);
        Panel_t* p = panel_crea("p");
        panel_anade(p, pnlcomip_dame_cajasel_ips_maquina(&ip_));
        return p;
    }
    char* ip_ = nullptr;
};

TEST_F(MachineAddresses, PreselectsTheCallersAddressOrTheFirstAndStoresTheChoice)
{
    struct Caso
    {
        const char* inicial;
        const char* preseleccionada;
    };
    maquina({"127.0.0.1", "10.0.0.5", "192.168.1.20"});
    for (const Caso& c : {Caso{"10.0.0.5", "10.0.0.5"}, Caso{"172.16.0.1", "127.0.0.1"}, Caso{"", "127.0.0.1"}}) {
        SCOPED_TRACE(c.inicial);
        vktest::run_dialog(caja(c.inicial), [&](User& u) {
            EXPECT_EQ(u.text("ips_maquina"), c.preseleccionada);
            u.choose("ips_maquina", "192.168.1.20");
            u.press_ok();
        });
        EXPECT_STREQ(ip_, "192.168.1.20");
        qzarstr_destruye(&ip_);
    }
}

TEST_F(MachineAddresses, TheLastEqualAddressIsPreselected)
{
    maquina({"10.0.0.5", "127.0.0.1", "10.0.0.5"});
    Panel_t* p = caja("10.0.0.5");
    CajaSeleccion_t* c = cajasel_getCajaSeleccion(comp_getHijo(panel_getComp(p), 0));
    EXPECT_EQ(cajasel_getIndiceSeleccionado(c), 2u);
    EXPECT_STREQ(cajasel_getCadena(c, 1), "127.0.0.1");
    vktest::run_dialog(p, [](User& u) { u.press_cancel(); });
    EXPECT_STREQ(ip_, "10.0.0.5");
}

TEST_F(MachineAddresses, WithNoAddressTheCallersTextIsLeftAlone)
{
    maquina({});
    vktest::run_dialog(caja("10.1.1.1"), [](User& u) {
        EXPECT_EQ(u.text("ips_maquina"), "");
        u.press_ok();
    });
    EXPECT_STREQ(ip_, "10.1.1.1");
}

TEST_F(MachineAddresses, ANullOrRefusedTextIsAnInternalError)
{
    maquina({"127.0.0.1"});
    EXPECT_EQ(pnlcomip_dame_cajasel_ips_maquina(nullptr), nullptr);
    expect_internal_error("(ip_seleccionada) != NULL");
    ip_ = cad_copia_cadena("10.0.0.01");
    EXPECT_EQ(pnlcomip_dame_cajasel_ips_maquina(&ip_), nullptr);
    expect_internal_error("i_es_una_direccion_ip_valida");
}

} // namespace
