/*
 * Supplies the sign-up password step: the password goes out through the set-password call.
 */
#include "account/RPPassWordViewController.h"

#include "platform/foundation/UserDefaults.h"

void RPPassWordViewController::sendPassword(const AccountCalls::NewPassword &password,
                                            AccountCalls::Done done) const
{
    AccountCalls::setPassword(password, std::move(done));
}

void RPPassWordViewController::passwordTaken()
{
    // Keeps the new account's number in user defaults under "mobilephone".
    platform::UserDefaults::standard().set(QStringLiteral("mobilephone"), phoneNumberStr);
}
