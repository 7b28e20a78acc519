// geoclue_daemon: a stand-in of GeoClue 2 for tests on another process's desktop (the
// journeys): it takes the name org.freedesktop.GeoClue2 on the bus that DBUS_SYSTEM_BUS_ADDRESS
// names and answers as GeoclueStandIn does, with the location it is given. It prints "ready"
// once its name is taken, then "started" at each client's Start, and runs until it is ended.
// With "refuse" after the location, every Start is refused as for a program the user did not
// allow.
//
// usage: geoclue_daemon <latitude> <longitude> [refuse]

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing/bus/geoclue_stand_in.h"

int main(int argc, char* argv[]) {
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "refuse")) {
        std::fprintf(stderr, "usage: %s <latitude> <longitude> [refuse]\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const char* address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (!address) {
        std::fprintf(stderr, "no bus named by DBUS_SYSTEM_BUS_ADDRESS\n");
        return 1;
    }
    korvane::platform::testing::GeoclueStandIn service(address);
    if (!service.ready()) {
        std::fprintf(stderr, "the name could not be taken\n");
        return 1;
    }
    service.latitude = std::atof(argv[1]);
    service.longitude = std::atof(argv[2]);
    service.refuse = argc == 4;
    std::printf("ready\n");
    std::fflush(stdout);
    int told = 0;
    QTimer starts;
    QObject::connect(&starts, &QTimer::timeout, [&] {
        for (; told < service.starts; ++told) {
            std::printf("started\n");
            std::fflush(stdout);
        }
    });
    starts.start(20);
    return application.exec();
}
