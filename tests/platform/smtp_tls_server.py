#!/usr/bin/env python3
"""A throw-away SMTP server for the platform tests.

Modes: "starttls" offers STARTTLS and requires it before AUTH; "implicit" speaks TLS from the
first byte; "plain" offers no TLS at all. The server listens on 127.0.0.1 at a port the system
chooses, prints that port on one line, and records what it is told in the output folder:
  events.log     one line per EHLO, STARTTLS, AUTH, MAIL FROM and RCPT TO it saw
  message.eml    the raw content of the first message (after dot-unstuffing)
  decoded.json   its From, To and Subject and its plain-text body, decoded by Python's mail parser
  envelope.json  that message's sender and recipients
It runs until it is terminated.
"""
import argparse
import asyncio
import email
import email.policy
import json
import os
import signal
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def write_atomically(path, data):
    temp = path + ".tmp"
    with open(temp, "wb") as f:
        f.write(data)
    os.replace(temp, path)


class Recorder:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.messages = 0

    def event(self, line):
        with open(os.path.join(self.out_dir, "events.log"), "a") as f:
            f.write(line + "\n")

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        self.event("EHLO " + hostname)
        session.host_name = hostname  # a hook that sees EHLO must record it, as aiosmtpd would
        return responses

    def handle_STARTTLS(self, server, session, envelope):
        self.event("STARTTLS")
        return True

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        self.event("MAIL " + address)
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        self.event("RCPT " + address)
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.messages += 1
        if self.messages == 1:
            write_atomically(os.path.join(self.out_dir, "envelope.json"),
                             json.dumps({"from": envelope.mail_from, "to": envelope.rcpt_tos}).encode())
            write_atomically(os.path.join(self.out_dir, "message.eml"), envelope.original_content)
            try:
                mail = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
                decoded = {"from": str(mail["From"]), "to": str(mail["To"]), "subject": str(mail["Subject"]),
                           "body": mail.get_body(("plain",)).get_content()}
            except Exception as e:  # a message Python cannot read is recorded as such
                decoded = {"error": str(e)}
            write_atomically(os.path.join(self.out_dir, "decoded.json"),
                             json.dumps(decoded, ensure_ascii=False).encode())
        self.event("DATA")
        return "250 Message accepted"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=["starttls", "implicit", "plain"], required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    recorder = Recorder(args.out)
    context = None
    if args.mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)

    def authenticate(server, session, envelope, mechanism, auth_data):
        login = auth_data.login.decode()
        ok = login == args.user and auth_data.password.decode() == args.password
        recorder.event("AUTH %s %s %s" % (mechanism, login, "accepted" if ok else "refused"))
        return AuthResult(success=ok, handled=False)  # aiosmtpd then answers 535 itself

    def factory():
        if args.mode == "starttls":
            return SMTP(recorder, tls_context=context, require_starttls=True, auth_require_tls=True,
                        authenticator=authenticate, auth_required=True, hostname="127.0.0.1")
        # Implicit TLS wraps the whole connection, which aiosmtpd cannot see; plain offers no AUTH.
        return SMTP(recorder, authenticator=authenticate, auth_required=args.mode == "implicit",
                    auth_require_tls=args.mode != "implicit", hostname="127.0.0.1")

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(
        factory, host="127.0.0.1", port=0, ssl=context if args.mode == "implicit" else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    loop.run_forever()
    server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
