#pragma once

// The grown-ups' way to change or withdraw consent later, for the app's
// settings (the grown-ups' corner puts a "Privacy choices" entry behind the
// parental gate and calls these).
namespace ads {

// Whether there is something to change here: consent was asked for (the law
// requires the choice where this device is) and answered. Where it is false
// the entry is best left out.
bool PrivacyChoicesAvailable();

// Opens the consent form with the answers stored now; what the grown-up
// saves reaches every ad network at once. False (and nothing opens) where the
// choices are not available.
bool OpenPrivacyChoices();

}  // namespace ads
