#!/usr/bin/python3
"""The services the program reads, on one TLS listener, routed by Host and path: the Claude web
usage, the Console billing, the ChatGPT usage and the two status pages.
  fake_services.py CERT KEY STATE_DIR [PORT]
Writes STATE_DIR/ready once listening and appends every request to STATE_DIR/requests.log.
While STATE_DIR/expired exists, the Claude web usage answers 401."""
import datetime
import json
import os
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

cert, key, state = sys.argv[1], sys.argv[2], sys.argv[3]
port = int(sys.argv[4]) if len(sys.argv) > 4 else 443
log_lock = threading.Lock()


def iso(moment, fraction=False):
    text = moment.strftime('%Y-%m-%dT%H:%M:%S')
    return text + ('.000Z' if fraction else 'Z')


def claude_usage(session):
    now = datetime.datetime.now(datetime.timezone.utc)
    return {'five_hour': {'utilization': session, 'resets_at': iso(now + datetime.timedelta(hours=2))},
            'seven_day': {'utilization': 10, 'resets_at': iso(now + datetime.timedelta(days=3))}}


def console_costs():
    today = datetime.date.today().isoformat()
    rows = [{'workspace_id': 'w', 'key_id': k, 'model_name': 'Claude Sonnet 4 Usage', 'total': total,
             'token_type': 'input', 'usage_type': 'standard'} for k, total in (('k1', 1200.0), ('k2', 800.0), ('k3', 500.0))]
    return {'costs': {today: rows}}


def route(host, path):
    """(status, body) for a request, or None for 404."""
    if host == 'claude.ai':
        sessions = {'/api/organizations/org-1111/usage': 42, '/api/organizations/org-2222/usage': 67}
        if path in sessions:
            if os.path.exists(os.path.join(state, 'expired')):
                return 401, {'error': {'type': 'permission_error', 'message': 'Invalid authorization'}}
            return 200, claude_usage(sessions[path])
    if host == 'console.anthropic.com':
        base = '/api/organizations/corg-1'
        now = datetime.datetime.now(datetime.timezone.utc)
        if path == base + '/current_spend':
            return 200, {'amount': 2500, 'resets_at': iso(now + datetime.timedelta(days=10), fraction=True)}
        if path == base + '/prepaid/credits':
            return 200, {'amount': 7500, 'currency': 'USD'}
        if path == base + '/workspaces/default/usage_cost':
            return 200, console_costs()
        if path == base + '/api_keys':
            return 200, {'data': [{'id': 'k1', 'name': 'Prod server'}, {'id': 'k2', 'name': 'Staging box'},
                                  {'id': 'k3', 'name': 'Laptop key'}]}
    if host == 'chatgpt.com' and path == '/backend-api/wham/usage':
        return 200, {'plan_type': 'plus', 'credits': {'balance': 12.34}}
    if host == 'status.anthropic.com' and path == '/api/v2/status.json':
        return 200, {'page': {'id': 'x'}, 'status': {'indicator': 'minor', 'description': 'Minor Service Outage'}}
    if host == 'status.spendlark.com' and path == '/index.json':
        return 200, {'data': {'attributes': {'aggregate_state': 'operational'}}}
    return None


class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def answer(self):
        host = (self.headers.get('Host') or '').split(':')[0]
        path = urlsplit(self.path).path
        length = int(self.headers.get('Content-Length') or 0)
        if length:
            self.rfile.read(length)
        result = route(host, path)
        status, document = result if result else (404, {'error': 'not found'})
        body = json.dumps(document).encode()
        with log_lock, open(os.path.join(state, 'requests.log'), 'a') as out:
            out.write(f'{self.command} {host}{self.path} {status}\n')
        self.send_response(status)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    do_GET = do_POST = answer

    def log_message(self, *args):
        pass


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def get_request(self):
        # The handshake runs on the connection's own thread, at its first read.
        sock, address = self.socket.accept()
        return context.wrap_socket(sock, server_side=True, do_handshake_on_connect=False), address

    def handle_error(self, request, client_address):
        pass  # a client that hangs up mid-handshake is no failure of the fake


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server = Server(('127.0.0.1', port), Handler)
open(os.path.join(state, 'ready'), 'w').close()
server.serve_forever()
