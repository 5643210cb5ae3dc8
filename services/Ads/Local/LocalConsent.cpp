/*
 * Keeps the player's consent as a number in the preferences and asks for it with a form built in
 * code. Update and LoadForm do the same: they wait for a load of the local network and pass on its
 * trouble, if any. Results are posted to the callback thread instead of being called directly.
 */
#include "services/Ads/Local/LocalConsent.h"

#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "services/Ads/Local/CallbackThread.h"
#include "services/Ads/Local/GameCover.h"
#include "services/Ads/Local/HouseAd.h"
#include "services/Ads/Local/LocalAdNetwork.h"

namespace Services
{
using namespace HouseStyle;

namespace
{
constexpr std::string_view CONSENT_KEY = "local_ads_consent";

void BuildForm(GameObject& root, Action accept)
{
    root.Add<GameCover>();
    Box(root, INK.WithAlpha(0.8f), {}, At::Fill());
    GameObject& card = Raised(root, CREAM, 64, At::Center().Size(880, 820)).Object();
    Icon(card, "Ad", At::Top(0, 90).Size(220));
    Words(card, "About ads", PLAIN.Sized(80), At::Top(0, -150).Wide(50).Height(110));
    Words(card, "Tunefurs shows ads for its own songs and cats. Nothing about you leaves this device.",
          PLAIN.Sized(48).Colored(MAUVE).Wrapped(), At::Top(0, -280).Wide(80).Height(250));

    GameObject& button = Raised(card, MINT, ShapeStyle::ROUND, At::Bottom(0, 70).Size(560, 150)).Object();
    Words(button, "Got it", OUTLINED.Sized(62), At::Fill(30, 0, 30, 12));
    button.Add<Button>(ButtonHandler{"AcceptConsent", std::move(accept)});
}
} // namespace

// Nothing is personalised, so the player's age changes nothing.
void LocalConsent::Update(Audience /*audience*/, std::function<void(AdFailure)> done)
{
    LoadForm(std::move(done));
}

bool LocalConsent::CanRequestAds() const
{
    // Anything but 0 counts as consent; ShowForm stores 1.
    return Use<Preferences>().GetInt(CONSENT_KEY) != 0;
}

void LocalConsent::LoadForm(std::function<void(AdFailure)> done)
{
    Use<LocalAdNetwork>().Load(*this, [this, done](const AdTrouble& trouble) { m_thread.Post(done, trouble); });
}

void LocalConsent::ShowForm(Action dismissed)
{
    Use<Scenes>().PersistentRoot().BuildChild("ConsentForm", [&](GameObject& root) {
        // The reference to the root may outlive this builder, because the button that holds it is
        // itself a part of the form.
        BuildForm(root, [this, &root, dismissed] {
            // Stored before the callback is posted, so that CanRequestAds already answers true
            // when `dismissed` runs.
            Use<Preferences>().SetInt(CONSENT_KEY, 1);
            root.Destroy();
            m_thread.Post(dismissed);
        });
    });
}
} // namespace Services
