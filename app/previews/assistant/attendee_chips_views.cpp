#include "app/previews/assistant/attendee_chips_views.h"

#include <memory>
#include <string>
#include <vector>

#include "assistant/views/meetings/attendee_chips_field_model.h"
#include "core/logger.h"

namespace korvane::app {
namespace {

// The names a preview shows, kept by the preview itself.
std::unique_ptr<QObject> namesPreview(std::vector<std::string> names) {
    auto kept = std::make_shared<std::vector<std::string>>(std::move(names));
    // The write hook tells the holder's field, so it needs the holder made with it.
    auto self = std::make_shared<AttendeeNames*>(nullptr);
    auto holder = std::make_unique<AttendeeNames>([kept] { return *kept; },
                                                  [kept, self](std::vector<std::string> written) {
                                                      *kept = std::move(written);
                                                      if (*self != nullptr)
                                                          (*self)->changed();
                                                  });
    *self = holder.get();
    return holder;
}

// Two thousand names, as a paste of a long list makes them.
std::vector<std::string> thousandsOfNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 2000; ++i)
        names.push_back("Guest " + std::to_string(i));
    return names;
}

}  // namespace

void registerAttendeeChipsViews(ViewRegistry& registry) {
    const QUrl source(
        QStringLiteral("qrc:/qt/qml/Korvane/Assistant/AttendeeChipsFieldPreview.qml"));
    const struct {
        const char* name;
        std::vector<std::string> names;
    } previews[] = {
        {"AttendeeChipsField",
         {"Maya Lindqvist", "Tom", "Priya Raman", "Jonas", "Amélie Fournier", "Kenji"}},
        {"AttendeeChipsField-scrolling",
         {"Maya Lindqvist",
          "Tom",
          "Priya Raman",
          "Jonas",
          "Amélie Fournier",
          "Kenji",
          "Ada",
          "Grace Hopper",
          "Linus",
          "Margaret Hamilton",
          "Dennis",
          "Barbara Liskov",
          "Ken",
          "Frances Allen",
          "Edsger",
          "Radia Perlman",
          "Bjarne",
          "Sophie Wilson",
          "Alan Kay",
          "Guido",
          "Anita Borg",
          "John",
          "Adele Goldberg",
          "Niklaus Wirth",
          "Jean Sammet",
          "Tony Hoare",
          "Mary Allen Wilkes",
          "Leslie",
          "Hedy Lamarr"}},
        {"AttendeeChipsField-empty", {}},
        // The last rows made, the input beside them, the rows above standing as space.
        {"AttendeeChipsField-thousands", thousandsOfNames()},
        // A name as long as a name holds, wider than the field.
        {"AttendeeChipsField-longName",
         {"Maya",
          "Jonas Schmidt-Lindqvist (backend lead, Payments platform, ledger migration and PCI "
          "scope owner)",
          "Tom"}},
    };
    for (const auto& preview : previews) {
        auto added = registry.add({preview.name, source,
                                   [names = preview.names](const platform::PlatformPorts&) {
                                       return namesPreview(names);
                                   },
                                   QSize(460, 170)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
