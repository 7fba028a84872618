// The machine's IPv4 addresses, read from its interfaces.
#include "platform/qzarsock.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Lists IPv4 addresses as texts, read from the interfaces that are up unless a test has set its
// own. The test's list is one optional shared by the whole process. Set but empty, it still
// counts, and the machine is asked again only after it is forgotten.
std::optional<std::vector<std::string>>& ips_prueba()
{
    static std::optional<std::vector<std::string>> ips;
    return ips;
}

std::vector<std::string> ips_de_interfaces()
{
    std::vector<std::string> ips;
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) != 0)
        return ips;
    for (const ifaddrs* i = lista; i != nullptr; i = i->ifa_next) {
        // getifaddrs leaves ifa_addr null for an interface without an address, so it is tested
        // before the family is read.
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_UP) == 0)
            continue;
        char texto[INET_ADDRSTRLEN] = {};
        const auto* ip = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &ip->sin_addr, texto, sizeof texto) != nullptr)
            ips.emplace_back(texto);
    }
    // The texts are copies, so the list can go.
    freeifaddrs(lista);
    return ips;
}

} // namespace

ArrCADENA qzsocwin_dame_ips_maquina()
{
    const std::vector<std::string> ips = ips_prueba() ? *ips_prueba() : ips_de_interfaces();
    ArrCADENA array = arr_CreaCADENA(0);
    for (const std::string& ip : ips)
        arr_AppendCADENA(array, ip.c_str());
    return array;
}

void qzsocwin_prueba_define_ips(const char* const* ips, uint32_t n)
{
    std::vector<std::string> copia;
    for (uint32_t i = 0; i < n; ++i)
        copia.emplace_back(ips[i] != nullptr ? ips[i] : "");
    ips_prueba() = std::move(copia);
}

void qzsocwin_prueba_olvida_ips()
{
    ips_prueba().reset();
}
